#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace platform::library {

// A content module: content made and published apart from the kiosk, as data
// that our own code runs. The document (UTF-8 JSON) holds drawn symbols in the
// library's form and texts per language code:
//
//     {"module": "mc_guaranty", "main": "mcGuaranty",
//      "symbols": [{"name": "mcGuaranty", "children": [...]}, ...],
//      "texts": {"de": {"tfTitle": "…", "mcCard.tfBody": {"html": "…"}}, "fr": {…}}}
//
// The module's clip is its `main` symbol; `init(code)` shows the texts of that
// language, each in the text field its dotted path of child names names. The
// module sees the library's own symbols too, but adds none to it.
class ContentModule : public MovieClip {
public:
    // The module of a document, or null with the reason in `error`: not a JSON
    // object, a missing or malformed part, a main that is not among the
    // symbols, a text that names no text field of the clip, or more objects
    // or characters than a document may build (Library::MAX_DOCUMENT_OBJECTS,
    // MAX_DOCUMENT_CHARACTERS).
    static std::shared_ptr<ContentModule> read(const QByteArray& document, QString* error);

    QString typeName() const override { return QStringLiteral("ContentModule"); }
    const QString& moduleName() const { return _name; }
    // The codes the module has texts for, sorted.
    const QStringList& languages() const { return _languages; }
    // Problems of the drawing that the library reported and left out.
    const QStringList& problems() const { return _problems; }

    // Shows the texts of a language; a code the module lacks keeps what it shows.
    void init(const QString& languageCode);
    // The code named last.
    const QString& language() const { return _language; }

private:
    struct Text {
        std::shared_ptr<TextField> field;
        QString value;
        bool html = false;
    };
    ContentModule() = default;

    QString _name;
    QStringList _languages;
    QHash<QString, QVector<Text>> _texts;
    QStringList _problems;
    QString _language;
};

}  // namespace platform::library
