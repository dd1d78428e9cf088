/*
 * Turns a JSON document into a clip whose texts can be switched by language. read() checks the
 * parts, has the library build the main symbol into the new module, and then ties each text to its
 * field. A refusal on the way gives null with a reason, and the half-built module is dropped.
 * Because the fields are found once in read(), init() only has to set the stored strings.
 */
#include "platform/library/ContentModule.h"

#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/runtime/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace platform::library {

namespace {

// The text field at a dotted path of child names below `root`, or null.
std::shared_ptr<TextField> fieldAt(const DisplayObjectContainer& root, const QString& path) {
    // "mcCard.tfBody" looks up mcCard below the root and then tfBody inside it.
    const QStringList names = path.split(u'.');
    const DisplayObjectContainer* container = &root;
    std::shared_ptr<DisplayObject> found;
    for (const QString& name : names) {
        // The container is null when the name before found something that holds no children, so a
        // path cannot lead on through it. An empty name, as in "a..b" or an empty path, finds
        // nothing either.
        if (!container || name.isEmpty()) return nullptr;
        found = container->getChildByName(name);
        if (!found) return nullptr;
        container = dynamic_cast<const DisplayObjectContainer*>(found.get());
    }
    // The last object need not be a container, but anything other than a text field gives null.
    return std::dynamic_pointer_cast<TextField>(found);
}

// The characters of every text of every language.
qint64 characters(const QJsonObject& byLanguage) {
    // Html counts with its markup. This runs before the tables are checked: a malformed table or
    // value reads as empty, adds nothing, and is refused later in read().
    qint64 count = 0;
    for (const QJsonValue& table : byLanguage)
        for (const QJsonValue& value : table.toObject())
            count += value.isObject() ? value.toObject().value("html"_L1).toString().size()
                                      : value.toString().size();
    return count;
}

// Gives null back, so that each check can refuse in a single return; the caller may pass no
// `error`.
std::shared_ptr<ContentModule> refuse(QString* error, const QString& why) {
    if (error) *error = why;
    return nullptr;
}

}  // namespace

std::shared_ptr<ContentModule> ContentModule::read(const QByteArray& document, QString* error) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(document, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return refuse(error, u"not a JSON object"_s);
    const QJsonObject o = doc.object();

    const QString name = o.value("module"_L1).toString();
    const QString main = o.value("main"_L1).toString();
    if (name.isEmpty()) return refuse(error, u"no \"module\" name"_s);
    if (main.isEmpty()) return refuse(error, u"no \"main\" symbol"_s);
    const QJsonValue symbolList = o.value("symbols"_L1);
    if (!symbolList.isArray() || symbolList.toArray().isEmpty())
        return refuse(error, u"no \"symbols\""_s);
    QHash<QString, QJsonObject> symbols;
    for (const QJsonValue& v : symbolList.toArray()) {
        const QString symbol = v.toObject().value("name"_L1).toString();
        if (!v.isObject() || symbol.isEmpty()) return refuse(error, u"a symbol without a name"_s);
        // Inserting a name again would silently replace the first symbol in the hash, so a
        // duplicate is refused.
        if (symbols.contains(symbol)) return refuse(error, u"symbol %1 stands twice"_s.arg(symbol));
        symbols.insert(symbol, v.toObject());
    }
    const QJsonValue texts = o.value("texts"_L1);
    if (!texts.isObject() || texts.toObject().isEmpty()) return refuse(error, u"no \"texts\""_s);

    // The constructor is private, which rules out make_shared.
    std::shared_ptr<ContentModule> module(new ContentModule);
    module->_name = name;
    // The build comes before the texts are assigned, because their paths are looked up among the
    // children it makes. A SymbolError becomes the reason of the refusal.
    try {
        // Counted before anything is built: the texts share the budget.
        Library::instance().buildDocument(symbols, main, *module, module->_problems,
                                          characters(texts.toObject()));
    } catch (const SymbolError& e) {
        return refuse(error, QString::fromUtf8(e.what()));
    }

    const QJsonObject byLanguage = texts.toObject();
    // keys() comes sorted, which is what puts languages() in order.
    for (const QString& code : byLanguage.keys()) {
        const QJsonValue table = byLanguage.value(code);
        if (!table.isObject()) return refuse(error, u"the texts of %1 are no object"_s.arg(code));
        // Makes the entry even for an empty table, so init() knows that language and has nothing
        // to set.
        QVector<Text>& list = module->_texts[code];
        const QJsonObject entries = table.toObject();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const QJsonValue value = it.value();
            Text text;
            if (value.isString()) {
                text.value = value.toString();
            } else if (value.isObject() && value.toObject().value("html"_L1).isString()) {
                text.value = value.toObject().value("html"_L1).toString();
                text.html = true;
            } else {
                return refuse(error, u"text %1 of %2 is no text"_s.arg(it.key(), code));
            }
            // The module keeps its own share in the field, so init() still has it if the field is
            // later taken from its parent.
            text.field = fieldAt(*module, it.key());
            if (!text.field)
                return refuse(error, u"text %1 of %2 names no text field"_s.arg(it.key(), code));
            list.push_back(std::move(text));
        }
        module->_languages << code;
    }
    // Problems do not refuse the module; they are logged once all the checks have passed.
    for (const QString& problem : module->_problems)
        debugLine(u"*** module "_s + name + u": "_s + problem);
    return module;
}

void ContentModule::init(const QString& languageCode) {
    // Set before the lookup, so language() names the code asked for even when there are no texts
    // for it.
    _language = languageCode;
    auto it = _texts.constFind(languageCode);
    if (it == _texts.constEnd()) {
        debugLine(u"*** module "_s + _name + u" has no texts in "_s + languageCode);
        return;
    }
    // Sets only the fields this language names; any other field keeps the text it has.
    for (const Text& text : *it) {
        if (text.html)
            text.field->setHtmlText(text.value);
        else
            text.field->setText(text.value);
    }
}

}  // namespace platform::library
