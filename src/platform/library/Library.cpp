#include "platform/library/Library.h"

#include "platform/display/Renderer.h"
#include "platform/library/Controls.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPainter>

#include <utility>

static void initLibraryResources() {
    Q_INIT_RESOURCE(dorv_library);
}

namespace platform::library {

namespace {

constexpr int kMaxDepth = 16;  // nesting of instances; deeper means a symbol contains itself

}  // namespace

Library::Library() {
    initLibraryResources();
    root_ = Settings::libraryPath();
    loadFolder(root_);
    registerControls(*this);
}

Library::~Library() = default;

void Library::fail(const QString& where, const QString& message) {
    QString line = where + QStringLiteral(": ") + message;
    if (document_)
        *document_->problems << line;
    else
        errors_ << line;
    debugLine(QStringLiteral("*** library: ") + line);
}

void Library::loadFolder(const QString& root) {
    QDirIterator it(root, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next();
    files.sort();
    for (const QString& path : files) {
        QFile f(path);
        QString origin = QDir(root).relativeFilePath(path);
        if (!f.open(QIODevice::ReadOnly)) {
            fail(origin, QStringLiteral("cannot be read"));
            continue;
        }
        QJsonParseError error{};
        QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        if (!doc.isObject()) {
            fail(origin, QStringLiteral("not a JSON object: ") + error.errorString());
            continue;
        }
        QJsonObject json = doc.object();
        QString expected = QFileInfo(path).completeBaseName();
        if (json.value(QLatin1String("name")).toString() != expected) {
            fail(origin, QStringLiteral("its \"name\" must be the file name ") + expected);
            continue;
        }
        addSymbol(json, origin);
    }
}

bool Library::addSymbol(const QJsonObject& definition, const QString& origin) {
    QString name = definition.value(QLatin1String("name")).toString();
    if (name.isEmpty()) {
        fail(origin, QStringLiteral("a symbol without a name"));
        return false;
    }
    symbols_.insert(name, Symbol{definition, origin.isEmpty() ? name : origin});
    bitmaps_.remove(name);
    return true;
}

QStringList Library::names() const {
    QStringList out = symbols_.keys();
    out.sort();
    return out;
}

const Library::Symbol* Library::find(const QString& name) const {
    if (document_) {
        auto local = document_->symbols.constFind(name);
        if (local != document_->symbols.constEnd()) return &*local;
    }
    auto it = symbols_.constFind(name);
    return it == symbols_.constEnd() ? nullptr : &*it;
}

bool Library::has(const QString& name) const {
    return find(name) != nullptr;
}

bool Library::isBitmap(const QString& name) const {
    const Symbol* s = find(name);
    return s && s->json.value(QLatin1String("type")).toString() == QLatin1String("bitmap");
}

QByteArray Library::readFile(const QString& relativePath) const {
    if (relativePath.contains(QLatin1String("..")) || QDir::isAbsolutePath(relativePath)) return {};
    QFile f(root_ + u'/' + relativePath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Library::registerClass(const QString& name, Factory factory) {
    classes_.insert(name, std::move(factory));
}

std::shared_ptr<DisplayObject> Library::create(const QString& name) {
    return instantiate(name, 0);
}

std::shared_ptr<MovieClip> Library::createClip(const QString& name) {
    auto clip = std::dynamic_pointer_cast<MovieClip>(create(name));
    if (!clip) throw SymbolError(QStringLiteral("symbol %1 is not a clip").arg(name).toStdString());
    return clip;
}

std::shared_ptr<Bitmap> Library::createBitmap(const QString& name) {
    if (!has(name)) throw SymbolError(QStringLiteral("no symbol %1").arg(name).toStdString());
    if (!isBitmap(name))
        throw SymbolError(QStringLiteral("symbol %1 is not a bitmap").arg(name).toStdString());
    return std::make_shared<Bitmap>(bitmapData(name), true);
}

std::shared_ptr<DisplayObject> Library::instantiate(const QString& name, int depth) {
    if (depth > kMaxDepth)
        throw SymbolError(QStringLiteral("symbol %1 contains itself").arg(name).toStdString());
    auto cls = classes_.constFind(name);
    if (cls != classes_.constEnd() && !isDocumentSymbol(name)) return (*cls)();
    if (!has(name)) throw SymbolError(QStringLiteral("no symbol %1").arg(name).toStdString());
    if (isBitmap(name)) return createBitmap(name);
    auto clip = std::make_shared<MovieClip>();
    buildInto(name, *clip, depth);
    return clip;
}

QImage Library::bitmapData(const QString& name) {
    // A document's bitmaps are its own: drawn for it, kept by none.
    const bool keep = !isDocumentSymbol(name);
    auto cached = bitmaps_.constFind(name);
    if (keep && cached != bitmaps_.constEnd()) return *cached;
    if (!isBitmap(name)) return {};
    const Symbol s = *find(name);
    int w = s.json.value(QLatin1String("width")).toInt(0);
    int h = s.json.value(QLatin1String("height")).toInt(0);
    QImage image;
    if (w <= 0 || h <= 0) {
        fail(s.origin, QStringLiteral("a bitmap needs a width and a height"));
    } else {
        MovieClip art;
        buildInto(name, art, 0);
        image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Renderer::paintObject(painter, art, QTransform());
    }
    if (keep) bitmaps_.insert(name, image);
    return image;
}

void Library::build(const QString& name, MovieClip& into) {
    if (!has(name)) throw SymbolError(QStringLiteral("no symbol %1").arg(name).toStdString());
    buildInto(name, into, 0);
}

void Library::buildDocument(const QHash<QString, QJsonObject>& symbols, const QString& main,
                            MovieClip& into, QStringList& problems) {
    Document document{{}, &problems};
    for (auto it = symbols.begin(); it != symbols.end(); ++it)
        document.symbols.insert(it.key(), Symbol{it.value(), it.key()});
    if (!document.symbols.contains(main) ||
        document.symbols[main].json.value(QLatin1String("type")).toString() ==
            QLatin1String("bitmap"))
        throw SymbolError(
            QStringLiteral("the document has no clip symbol %1").arg(main).toStdString());
    // Documents are built whole at once, so none is built inside another.
    Document* outer = std::exchange(document_, &document);
    try {
        buildInto(main, into, 0);
    } catch (...) {
        document_ = outer;
        throw;
    }
    document_ = outer;
}

void Library::buildInto(const QString& name, MovieClip& into, int depth) {
    const Symbol* found = find(name);
    const Symbol s = found ? *found : Symbol{};
    SymbolReader(*this).build(s.json, s.origin, into, depth);
}

std::shared_ptr<DisplayObject> Library::nested(const QString& symbol, int depth) {
    return instantiate(symbol, depth);
}

SymbolClip::SymbolClip(const QString& symbol) : symbol_(symbol) {
    Library::instance().build(symbol, *this);
}

void SymbolClip::describe(QJsonObject& out) const {
    MovieClip::describe(out);
    out[QStringLiteral("symbol")] = symbol_;
}

}  // namespace platform::library
