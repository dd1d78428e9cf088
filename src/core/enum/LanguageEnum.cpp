#include "core/enum/LanguageEnum.h"

#include "core/enum/FindRow.h"

namespace core {

const std::vector<const LanguageEnum*>& LanguageEnum::values() {
    static const std::vector<const LanguageEnum*> rows{&DE, &FR, &EN};
    return rows;
}

const LanguageEnum* LanguageEnum::byCode(const QString& code) {
    return findRow(values(), [&](const LanguageEnum& r) { return r.code == code; });
}

const LanguageEnum* LanguageEnum::byId(unsigned id) {
    return findRow(values(), [&](const LanguageEnum& r) { return r.id == id; });
}

}  // namespace core
