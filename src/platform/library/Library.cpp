/*
 * Loads symbol definitions from a folder of JSON files and turns them on request into display
 * objects. A request passes through instantiate, which picks a registered class, a rasterised
 * bitmap or a plain clip, and buildInto hands a clip's JSON to a SymbolReader. The reader calls
 * back here for nested instances, pictures, files and problems, so the two recurse into each
 * other. buildDocument takes the same path with _document pointing at a temporary set of symbols;
 * name lookup, error reporting, budget counting and bitmap caching change while that pointer is
 * set.
 */
#include "platform/library/Library.h"

#include "platform/display/render/Renderer.h"
#include "platform/library/Controls.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPainter>

#include <utility>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands outside
// platform::library.
static void initLibraryResources() {
    Q_INIT_RESOURCE(dorv_library);
}

namespace platform::library {

// The resources are registered first, because the library path may lead into them. Controls are
// registered last; this stores their factories and needs no symbol built yet.
Library::Library() {
    initLibraryResources();
    _root = Settings::libraryPath();
    loadFolder(_root);
    registerControls(*this);
}

Library::~Library() = default;

void Library::fail(const QString& where, const QString& message) {
    QString line = where + u": "_s + message;
    // A document's problems are logged by its reader, once it is built.
    if (_document) {
        *_document->problems << line;
        return;
    }
    _errors << line;
    debugLine(u"*** library: "_s + line);
}

// Counts against the running document and costs nothing outside one. The limits themselves are
// allowed: object 10000 passes and object 10001 throws.
void Library::spend(const QString& where, qint64 characters) {
    if (!_document) return;
    _document->objects += 1;
    _document->characters += characters;
    if (_document->objects > MAX_DOCUMENT_OBJECTS)
        throw BudgetError(
            u"more than %1 objects, at %2"_s.arg(MAX_DOCUMENT_OBJECTS).arg(where).toStdString());
    if (_document->characters > MAX_DOCUMENT_CHARACTERS)
        throw BudgetError(u"more than %1 characters of text, at %2"_s.arg(MAX_DOCUMENT_CHARACTERS)
                              .arg(where)
                              .toStdString());
}

void Library::loadFolder(const QString& root) {
    QDirIterator it(root, {u"*.json"_s}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next();
    // The iterator promises no order, so sorting fixes which of two files with the same name is
    // met first and therefore kept.
    files.sort();
    for (const QString& path : files) {
        QFile f(path);
        QString origin = QDir(root).relativeFilePath(path);
        if (!f.open(QIODevice::ReadOnly)) {
            fail(origin, u"cannot be read"_s);
            continue;
        }
        QJsonParseError error{};
        QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        if (!doc.isObject()) {
            fail(origin, u"not a JSON object: "_s + error.errorString());
            continue;
        }
        QJsonObject json = doc.object();
        // Drops the last suffix and no more, so "a.b.json" must name its symbol "a.b".
        QString expected = QFileInfo(path).completeBaseName();
        if (json.value("name"_L1).toString() != expected) {
            fail(origin, u"its \"name\" must be the file name "_s + expected);
            continue;
        }
        // One name, one picture: a second file of a name would silently win.
        if (auto held = _symbols.constFind(expected); held != _symbols.constEnd()) {
            fail(origin, u"a second symbol "_s + expected + u"; the library keeps the one of "_s +
                             held->origin);
            continue;
        }
        addSymbol(json, origin);
    }
}

bool Library::addSymbol(const QJsonObject& definition, const QString& origin) {
    QString name = definition.value("name"_L1).toString();
    if (name.isEmpty()) {
        fail(origin, u"a symbol without a name"_s);
        return false;
    }
    _symbols.insert(name, Symbol{definition, origin.isEmpty() ? name : origin});
    // A picture rasterised from the replaced definition would otherwise still be served by
    // bitmapData.
    _bitmaps.remove(name);
    return true;
}

QStringList Library::names() const {
    QStringList out = _symbols.keys();
    out.sort();
    return out;
}

// The pointer leads into a hash and holds until that hash changes, so callers that go on to build
// copy the Symbol first.
const Library::Symbol* Library::find(const QString& name) const {
    if (_document) {
        auto local = _document->symbols.constFind(name);
        if (local != _document->symbols.constEnd()) return &*local;
    }
    auto it = _symbols.constFind(name);
    return it == _symbols.constEnd() ? nullptr : &*it;
}

bool Library::has(const QString& name) const {
    return find(name) != nullptr;
}

bool Library::isBitmap(const QString& name) const {
    const Symbol* s = find(name);
    return s && s->json.value("type"_L1).toString() == "bitmap"_L1;
}

QByteArray Library::readFile(const QString& relativePath) const {
    // A refused path and an unreadable file both give empty bytes. The test looks for two dots
    // anywhere, so a file called "a..b.svg" is refused too.
    if (relativePath.contains(".."_L1) || QDir::isAbsolutePath(relativePath)) return {};
    QFile f(_root + u'/' + relativePath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Library::registerClass(const QString& name, Factory factory) {
    _classes.insert(name, std::move(factory));
}

std::shared_ptr<DisplayObject> Library::create(const QString& name) {
    return instantiate(name, 0);
}

std::shared_ptr<MovieClip> Library::createClip(const QString& name) {
    auto clip = std::dynamic_pointer_cast<MovieClip>(create(name));
    if (!clip) throw SymbolError(u"symbol %1 is not a clip"_s.arg(name).toStdString());
    return clip;
}

std::shared_ptr<Bitmap> Library::createBitmap(const QString& name) {
    if (!has(name)) throw SymbolError(u"no symbol %1"_s.arg(name).toStdString());
    if (!isBitmap(name)) throw SymbolError(u"symbol %1 is not a bitmap"_s.arg(name).toStdString());
    return std::make_shared<Bitmap>(bitmapData(name), true);
}

std::shared_ptr<DisplayObject> Library::instantiate(const QString& name, int depth) {
    if (depth > MAX_DEPTH)
        throw SymbolError(u"symbol %1 contains itself"_s.arg(name).toStdString());
    auto cls = _classes.constFind(name);
    // A registered class goes before the drawn symbol of its name, unless the running document
    // defines that name itself; then the document's own drawing is used.
    if (cls != _classes.constEnd() && !isDocumentSymbol(name)) return (*cls)();
    if (!has(name)) throw SymbolError(u"no symbol %1"_s.arg(name).toStdString());
    if (isBitmap(name)) return createBitmap(name);
    auto clip = std::make_shared<MovieClip>();
    buildInto(name, *clip, depth);
    return clip;
}

QImage Library::bitmapData(const QString& name) {
    // A document's bitmaps are its own: drawn for it, kept by none.
    const bool keep = !isDocumentSymbol(name);
    auto cached = _bitmaps.constFind(name);
    if (keep && cached != _bitmaps.constEnd()) return *cached;
    if (!isBitmap(name)) return {};
    // A copy, so it stays valid whatever the build below does to the hashes.
    const Symbol s = *find(name);
    int w = s.json.value("width"_L1).toInt(0);
    int h = s.json.value("height"_L1).toInt(0);
    QImage image;
    if (w <= 0 || h <= 0) {
        fail(s.origin, u"a bitmap needs a width and a height"_s);
    } else {
        // The art is a temporary clip painted without a transform, so whatever it draws outside 0,
        // 0, w, h is cut off.
        MovieClip art;
        buildInto(name, art, 0);
        image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Renderer::paintObject(painter, art, QTransform());
    }
    // A null image from a bad size is kept as well, so that problem is reported once and not on
    // each request.
    if (keep) _bitmaps.insert(name, image);
    return image;
}

void Library::build(const QString& name, MovieClip& into) {
    if (!has(name)) throw SymbolError(u"no symbol %1"_s.arg(name).toStdString());
    buildInto(name, into, 0);
}

void Library::buildDocument(const QHash<QString, QJsonObject>& symbols, const QString& main,
                            MovieClip& into, QStringList& problems, qint64 characters) {
    Document document{{}, &problems};
    document.characters = characters;
    // Checked here because spend runs for children and would miss a document whose other texts
    // alone pass the limit.
    if (characters > MAX_DOCUMENT_CHARACTERS)
        throw BudgetError(
            u"more than %1 characters of text"_s.arg(MAX_DOCUMENT_CHARACTERS).toStdString());
    for (auto it = symbols.begin(); it != symbols.end(); ++it)
        document.symbols.insert(it.key(), Symbol{it.value(), it.key()});
    if (!document.symbols.contains(main) ||
        document.symbols[main].json.value("type"_L1).toString() == "bitmap"_L1)
        throw SymbolError(u"the document has no clip symbol %1"_s.arg(main).toStdString());
    // Documents are built whole at once, so none is built inside another.
    Document* outer = std::exchange(_document, &document);
    try {
        buildInto(main, into, 0);
    } catch (...) {
        // The document lives on this stack frame, so the pointer must be put back on the throwing
        // path too, or it would dangle.
        _document = outer;
        throw;
    }
    _document = outer;
}

// The depth argument restarts at 0 when a bitmap is drawn or a registered class builds itself, so
// inside a document the nesting counter follows the real recursion across those restarts. Plain
// instances run from depth 0 to 16, which is 17 calls under way at once, hence the limit of
// MAX_DEPTH + 1. The destructor counts down during a throw as well.
void Library::buildInto(const QString& name, MovieClip& into, int depth) {
    // Inside a document, pictures and classes nest too: a bitmap symbol
    // drawn of itself would never end.
    struct Nesting {
        Document* document;
        explicit Nesting(Document* d) : document(d) {
            if (document) ++document->nesting;
        }
        ~Nesting() {
            if (document) --document->nesting;
        }
    } nesting(_document);
    if (_document && _document->nesting > MAX_DEPTH + 1)
        throw SymbolError(u"symbol %1 contains itself"_s.arg(name).toStdString());
    const Symbol* found = find(name);
    const Symbol s = found ? *found : Symbol{};
    SymbolReader(*this).build(s.json, s.origin, into, depth);
}

// The reader has already added one to the depth, so it is passed on unchanged.
std::shared_ptr<DisplayObject> Library::nested(const QString& symbol, int depth) {
    return instantiate(symbol, depth);
}

// The children exist once this constructor returns, so a derived class can fetch them with
// child<T>() in its own constructor body.
SymbolClip::SymbolClip(const QString& symbol) : _symbol(symbol) {
    Library::instance().build(symbol, *this);
}

void SymbolClip::describe(QJsonObject& out) const {
    MovieClip::describe(out);
    out[u"symbol"_s] = _symbol;
}

}  // namespace platform::library
