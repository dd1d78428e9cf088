/*
 * Holds the current language's text table and fills arguments into its texts. The constructor
 * selects German, so a table exists before any lookup; setLocale changes language and table
 * together.
 */
#include "core/i18n/L.h"

#include "core/DecimalText.h"
#include "core/event/AppEvent.h"
#include "core/i18n/languages/English.h"
#include "core/i18n/languages/French.h"
#include "core/i18n/languages/German.h"
#include "platform/runtime/Log.h"

#include <QLocale>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace core {

L::L() {
    setLocale(&LanguageEnum::DE);
}

// Defined here, where TextTable is a complete type, as the unique_ptr's destructor requires.
L::~L() = default;

QString L::lookup(const QString& id, const QStringList& args) {
    L& self = instance();
    QString text = self._table->text(id);
    if (text.isEmpty())
        throw std::logic_error(("string id: " + id + " is not defined").toStdString());
    for (const QString& arg : args) {
        platform::debugLine(text + " | " + arg);
        qsizetype at = text.indexOf("%s"_L1);
        // For "Order for CHF %s" and "12.50", at is 14 and the two characters give way to the
        // number; a surplus argument changes nothing.
        if (at >= 0) text.replace(at, 2, arg);
    }
    return text;
}

void L::setLocale(const LanguageEnum* language) {
    // Comes before the comparison, so null counts as German there too.
    if (!language) language = &LanguageEnum::DE;
    if (language == _locale) return;
    _locale = language;
    _table = makeTable(language);
}

void L::dispatchChangeEvent() {
    AppEvent event(AppEvent::LANGUAGE_CHANGED);
    dispatchEvent(event);
}

QString L::argumentText(double d) {
    return decimalText(d);
}

std::unique_ptr<TextTable> L::makeTable(const LanguageEnum* language) {
    if (language == &LanguageEnum::FR) return std::make_unique<French>();
    if (language == &LanguageEnum::EN) return std::make_unique<English>();
    return std::make_unique<German>();
}

}  // namespace core
