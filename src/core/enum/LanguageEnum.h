#pragma once

#include <QString>

#include <vector>

namespace core {

// The kiosk's three languages. `id` is the back-end's language id, `code` the
// settings file's value and the request language, `name` what the guest reads.
class LanguageEnum {
public:
    static const LanguageEnum DE;
    static const LanguageEnum FR;
    static const LanguageEnum EN;

    // German, French, English.
    static const std::vector<const LanguageEnum*>& values();
    // The row whose code equals `code` exactly (case counts), or none.
    static const LanguageEnum* byCode(const QString& code);
    static const LanguageEnum* byId(unsigned id);

    const unsigned id;
    const QString code;
    const QString name;
    const QString& toString() const { return name; }

    LanguageEnum(const LanguageEnum&) = delete;
    LanguageEnum& operator=(const LanguageEnum&) = delete;

private:
    LanguageEnum(unsigned id, const char* code, const char* name)
        : id(id), code(QString::fromUtf8(code)), name(QString::fromUtf8(name)) {}
};

inline const LanguageEnum LanguageEnum::DE{1, "de", "Deutsch"};
inline const LanguageEnum LanguageEnum::FR{3, "fr", "Français"};
inline const LanguageEnum LanguageEnum::EN{2, "en", "English"};

}  // namespace core
