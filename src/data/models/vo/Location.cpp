/*
 * Reads a restaurant and its texts by language, then serves the texts of the current language. The
 * three getters go through current, which searches anew on each call, so a language change shows
 * at the next read. Languages are matched by code here, not by the numeric id the menu records
 * use.
 */
#include "data/models/vo/Location.h"

#include "data/models/vo/JsonRead.h"
#include "data/models/vo/RecordSupport.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace data {

const QString Location::UNKNOWN = u"unknown"_s;

LocationLanguage::LocationLanguage(const QJsonObject& json)
    : code(jsonread::text(json, "languageCode")),
      description(jsonread::text(json, "description")),
      info(jsonread::text(json, "info")) {
    // An entry that is not a text is kept as an empty one, so the list keeps its length.
    for (const QJsonValue& v : jsonread::list(json, "categories")) categories << v.toString();
}

// The id arrives as a number and is kept as text: 7 becomes "7", and a missing one "0".
Location::Location(const QJsonObject& json)
    : name(jsonread::text(json, "name")),
      address(jsonread::text(json, "address")),
      phone(jsonread::text(json, "phone")),
      email(jsonread::text(json, "email")),
      texts(jsonread::records<LocationLanguage>(json, "i18n")),
      _id(QString::number(jsonread::uint32(json, "id"))),
      _imageUrl(jsonread::text(json, "imageUrl")),
      _imageFile(jsonread::text(json, "imageName")) {}

// The pointer leads into texts and must not outlive a change to that list.
const LocationLanguage* Location::current() const {
    const QString code = recordsupport::currentLanguageCode();
    for (const LocationLanguage& t : texts)
        if (t.code == code) return &t;
    return nullptr;
}

QString Location::getDescription() const {
    const LocationLanguage* t = current();
    // "unknown" stands for a missing language only; a language with an empty description gives the
    // empty text.
    return t ? t->description : UNKNOWN;
}

QString Location::getInfo() const {
    const LocationLanguage* t = current();
    return t ? t->info : UNKNOWN;
}

QStringList Location::getCategories() const {
    const LocationLanguage* t = current();
    return t ? t->categories : QStringList();
}

}  // namespace data
