/*
 * Builds a full-screen page in its constructor and then changes it only through taps. A click on
 * the button runs tap(), which raises the count, rewrites the counter text and has drawBadge()
 * repaint the circle and centre the text again. The count is the only state behind the badge's
 * look, so its colours follow from whether it is odd or even.
 */
#include "shell/SamplePage.h"

#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

namespace shell {

using namespace platform;

namespace {
constexpr std::uint32_t kPage = 0x1E1E1E;
constexpr std::uint32_t kAccent = 0xC1C241;
constexpr std::uint32_t kAccent2 = 0xF5984E;
constexpr double kRadius = 16;

// Mouse input is off so that a press on a caption goes to the button beneath it. The field sizes
// itself to its text, so callers read width() only afterwards to centre it.
std::shared_ptr<TextField> label(const QString& text, double size, std::uint32_t color,
                                 bool bold = false) {
    auto t = std::make_shared<TextField>();
    TextFormat f(QString(), size, color, bold);
    f.align = TextFormatAlign::Center;
    t->setDefaultTextFormat(f);
    t->setMouseEnabled(false);
    t->setSelectable(false);
    t->setAutoSize(TextFieldAutoSize::Center);
    t->setText(text);
    return t;
}
}  // namespace

SamplePage::SamplePage() {
    setName(QStringLiteral("samplePage"));
    graphics().beginFill(kPage);
    graphics().drawRect(0, 0, Stage::kDesignWidth, Stage::kDesignHeight);
    graphics().endFill();

    auto title = label(QStringLiteral("dorv-kiosk"), 56, 0xFFFFFF, true);
    title->setName(QStringLiteral("tfTitle"));
    title->setX((Stage::kDesignWidth - title->width()) / 2);
    title->setY(120);
    addChild(title);

    auto subtitle = label(QStringLiteral("Sample page: the display tree, the renderer and input"),
                          24, 0xAAAAAA);
    subtitle->setX((Stage::kDesignWidth - subtitle->width()) / 2);
    subtitle->setY(200);
    addChild(subtitle);

    badge_ = std::make_shared<Shape>();
    badge_->setName(QStringLiteral("mcBadge"));
    badge_->setPosition(Stage::kDesignWidth / 2.0, 340);
    addChild(badge_);

    counter_ = label(QStringLiteral("Taps: 0"), 32, 0xFFFFFF, true);
    counter_->setName(QStringLiteral("tfCounter"));
    addChild(counter_);
    // Needs both badge_ and counter_ to exist; it also gives the counter its first position.
    drawBadge();

    button_ = std::make_shared<Sprite>();
    button_->setName(QStringLiteral("btnSample"));
    button_->setButtonMode(true);
    button_->graphics().beginFill(kAccent);
    button_->graphics().drawRoundRect(0, 0, kButtonW, kButtonH, 2 * kRadius);
    button_->graphics().endFill();
    button_->setPosition(kButtonX, kButtonY);
    button_->setFilters({DropShadowFilter{4, 90, 0x000000, 0.5, 12, 12, 1, 2}});
    auto caption = label(QStringLiteral("Tap me"), 32, 0x1E1E1E, true);
    caption->setX((kButtonW - caption->width()) / 2);
    caption->setY((kButtonH - caption->height()) / 2);
    button_->addChild(caption);
    addChild(button_);

    listeners_ += button_->addEventListener(MouseEvent::CLICK, [this](Event&) { tap(); });
    listeners_ += button_->addEventListener(MouseEvent::MOUSE_DOWN,
                                            [this](Event&) { button_->setAlpha(0.8); });
    listeners_ +=
        button_->addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { button_->setAlpha(1); });
    // A press that slides off the button ends here instead of in MOUSE_UP; without this the button
    // would stay dimmed.
    listeners_ += button_->addEventListener(MouseEvent::RELEASE_OUTSIDE,
                                            [this](Event&) { button_->setAlpha(1); });
}

void SamplePage::tap() {
    ++taps_;
    counter_->setText(QStringLiteral("Taps: %1").arg(taps_));
    drawBadge();
}

// Clears first, or circles would pile up with each tap. At 0 taps the fill is dark with a kAccent2
// outline; at 1 it is kAccent2 outlined in kAccent.
void SamplePage::drawBadge() {
    auto& g = badge_->graphics();
    g.clear();
    g.lineStyle(6, taps_ % 2 ? kAccent : kAccent2);
    g.beginFill(taps_ % 2 ? kAccent2 : 0x2C2C2C);
    g.drawCircle(0, 0, 70);
    g.endFill();
    // Centred anew each time because the text widens, as from 9 to 10 taps.
    counter_->setX((Stage::kDesignWidth - counter_->width()) / 2);
    counter_->setY(340 - counter_->height() / 2);
}

}  // namespace shell
