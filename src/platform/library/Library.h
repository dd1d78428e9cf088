#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/library/SymbolReader.h"
#include "platform/runtime/Context.h"

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace platform::library {

// A symbol the library lacks, or a child a symbol lacks; the text names both.
class SymbolError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A document that would build more than its budget; it is built no further.
class BudgetError : public SymbolError {
public:
    using SymbolError::SymbolError;
};

// The drawn symbols of the kiosk, one JSON file each under assets/library
// (compiled in as :/library; the setting "libraryPath" names a folder to read
// instead). assets/library/README.md documents the format.
//
// create() makes a new instance: a MovieClip for a clip symbol (also one of one
// frame), a Bitmap (smoothed) for a bitmap symbol, or the class registered for
// the symbol. Bitmap symbols are drawn like clips and rasterised once.
class Library : public Single<Library>, private SymbolReader::Source {
public:
    static constexpr const char* kSingletonError = "Singleton - use library::Library::instance";
    // Nesting of instances; deeper means a symbol contains itself.
    static constexpr int MAX_DEPTH = 16;
    // What one document (a downloaded module) may build, within that depth: a
    // symbol of four instances of itself would otherwise make 4^16 objects.
    // Every child it names counts as an object, made or not; the characters
    // are those of its texts and of its inline SVG art.
    static constexpr int MAX_DOCUMENT_OBJECTS = 10000;
    static constexpr qint64 MAX_DOCUMENT_CHARACTERS = 200000;
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    Library();
    ~Library();

    bool has(const QString& name) const;
    QStringList names() const;
    bool isBitmap(const QString& name) const override;
    // Problems met while reading the symbols (each also a debug line).
    const QStringList& errors() const { return _errors; }

    // Throws SymbolError for a name the library lacks.
    std::shared_ptr<DisplayObject> create(const QString& name);
    std::shared_ptr<MovieClip> createClip(const QString& name);
    std::shared_ptr<Bitmap> createBitmap(const QString& name);
    // The picture of a bitmap symbol, rasterised on first use and kept.
    QImage bitmapData(const QString& name) override;

    // Builds a clip symbol's children and timeline into `into` (a class that
    // extends the symbol calls this from its constructor).
    void build(const QString& name, MovieClip& into);
    // Instances of `name` (here and nested in other symbols) are made by `factory`.
    void registerClass(const QString& name, Factory factory);

    // Builds `main`, a clip symbol among `symbols`, into `into`: definitions
    // that are not the library's (a downloaded module's). They see each other
    // before the library's own symbols and classes, and the library keeps none
    // of them. Their problems are listed in `problems` (the caller logs them).
    // Throws SymbolError when `main` is not a clip among them, and BudgetError
    // as soon as the build passes the document's budget, `characters` (of the
    // document's other texts) spent before it starts; `into` is then half
    // built and must be dropped.
    void buildDocument(const QHash<QString, QJsonObject>& symbols, const QString& main,
                       MovieClip& into, QStringList& problems, qint64 characters = 0);

    // Adds or replaces a symbol from its JSON (tests, tools). The folder's
    // files are read once each; a second file of a name held already is
    // refused (an error naming both files) and the first stays.
    bool addSymbol(const QJsonObject& definition, const QString& origin = {});
    // Reads a file of the library folder (SVG art, pictures).
    QByteArray readFile(const QString& relativePath) const override;

private:
    struct Symbol {
        QJsonObject json;
        QString origin;  // the file it came from, for messages
    };
    // The symbols of a document while it is built, and what it has spent.
    struct Document {
        QHash<QString, Symbol> symbols;
        QStringList* problems;
        int objects = 0;
        qint64 characters = 0;
        int nesting = 0;
    };
    // The symbol of that name: the document's first, then the library's.
    const Symbol* find(const QString& name) const;
    bool isDocumentSymbol(const QString& name) const {
        return _document && _document->symbols.contains(name);
    }
    void loadFolder(const QString& root);
    void fail(const QString& where, const QString& message) override;
    void spend(const QString& where, qint64 characters) override;
    std::shared_ptr<DisplayObject> nested(const QString& symbol, int depth) override;
    std::shared_ptr<DisplayObject> instantiate(const QString& name, int depth);
    void buildInto(const QString& name, MovieClip& into, int depth);

    QString _root;
    QHash<QString, Symbol> _symbols;
    QHash<QString, Factory> _classes;
    QHash<QString, QImage> _bitmaps;
    QStringList _errors;
    Document* _document = nullptr;
};

// The child `name` of a symbol instance as T; throws SymbolError naming the
// symbol and the child when it is missing or of another kind.
template <class T = DisplayObject>
std::shared_ptr<T> childOf(const DisplayObjectContainer& symbol, const QString& symbolName,
                           const QString& name) {
    auto child = symbol.getChildByName(name);
    if (!child)
        throw SymbolError(
            QStringLiteral("symbol %1 has no child %2").arg(symbolName, name).toStdString());
    auto typed = std::dynamic_pointer_cast<T>(child);
    if (!typed)
        throw SymbolError(QStringLiteral("child %2 of symbol %1 is a %3")
                              .arg(symbolName, name, child->typeName())
                              .toStdString());
    return typed;
}

// Base of a class that extends a drawn clip symbol: built from it, it finds its
// children by name with child<T>().
class SymbolClip : public MovieClip {
public:
    explicit SymbolClip(const QString& symbol);
    const QString& symbolName() const { return _symbol; }
    template <class T = DisplayObject>
    std::shared_ptr<T> child(const QString& name) const {
        return childOf<T>(*this, _symbol, name);
    }

protected:
    void describe(QJsonObject& out) const override;

private:
    QString _symbol;
};

}  // namespace platform::library
