#pragma once

#include "core/enum/LanguageEnum.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Context.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <type_traits>

namespace core {

class TextTable;

// The current language and its text table. Looks texts up with "%s" filled in
// argument order; switching is silent until dispatchChangeEvent broadcasts it.
class L : public platform::EventDispatcher, public platform::Single<L> {
public:
    static constexpr const char* kSingletonError = "Singleton - use L.instance";

    L();
    ~L() override;

    // The text of `id` in the current language with each argument in turn put in
    // place of the first "%s" left. Throws std::logic_error for an id without text.
    template <class... Args>
    static QString i18n(const QString& id, const Args&... args) {
        return lookup(id, QStringList{argumentText(args)...});
    }
    static QString lookup(const QString& id, const QStringList& args);

    const LanguageEnum* locale() const { return _locale; }
    const TextTable& table() const { return *_table; }
    // Makes `language` current (none means German); the same language keeps its table.
    void setLocale(const LanguageEnum* language = nullptr);
    // Broadcasts "event-language-changed" on L, not bubbling.
    void dispatchChangeEvent();

    static QString argumentText(const QString& s) { return s; }
    static QString argumentText(const char* s) { return QString::fromUtf8(s); }
    static QString argumentText(const QVariant& v) { return v.toString(); }
    static QString argumentText(double d);
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    static QString argumentText(T n) {
        return QString::number(n);
    }

private:
    static std::unique_ptr<TextTable> makeTable(const LanguageEnum* language);

    const LanguageEnum* _locale = nullptr;
    std::unique_ptr<TextTable> _table;
};

}  // namespace core
