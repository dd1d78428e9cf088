/*
 * Gives the records the current language and picture addresses by asking the shared L and
 * ConfigManager instances at each call, so a language change needs no reload.
 */
#include "data/models/vo/RecordSupport.h"

#include "core/ConfigManager.h"
#include "core/i18n/L.h"

using namespace core;

namespace data {

namespace recordsupport {

qint64 currentLanguageId() {
    const LanguageEnum* language = L::instance().locale();
    // With no language set, the id falls back to German, as the code does below.
    return language ? language->id : LanguageEnum::DE.id;
}

QString currentLanguageCode() {
    const LanguageEnum* language = L::instance().locale();
    return language ? language->code : LanguageEnum::DE.code;
}

QString mediaUrl(const QString& file, int width) {
    if (file.isEmpty()) return {};
    return ConfigManager::instance().getMediaUrl(file, width);
}

}  // namespace recordsupport

}  // namespace data
