#include "views/placeholders/PlaceholderPage.h"

#include "core/ConfigManager.h"
#include "views/components/Art.h"

using namespace platform;

PlaceholderPage::PlaceholderPage(const QString& className, const QString& detail)
    : className_(className) {
    setName(className);
    addChild(Art::box(QStringLiteral("mcBackground"), 1280, 800, Art::PAGE_BACKGROUND));
    auto title = Art::text(QStringLiteral("tfClassName"), QStringLiteral("MetaOTBold"), 48,
                           ConfigManager::ACCENT_COLOR, TextFieldAutoSize::Center, 0,
                           TextFormatAlign::Center);
    // The field starts 0 wide and grows from its centre, so 640, half of 1280, is the middle of
    // the text whatever its length.
    title->setPosition(640, 340);
    title->setText(className);
    addChild(title);
    if (!detail.isEmpty()) {
        auto line = Art::text(QStringLiteral("tfDetail"), QStringLiteral("MetaOTRegular"), 24,
                              Art::TEXT_DIM, TextFieldAutoSize::Center, 0, TextFormatAlign::Center);
        line->setPosition(640, 420);
        line->setText(detail);
        addChild(line);
    }
}
