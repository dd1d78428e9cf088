#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace views {

// The kiosk's drawn look in code: colours, the one corner radius, text fields
// and the spinner. Widgets draw their symbols with it.
class Art {
public:
    static constexpr std::uint32_t PAGE_BACKGROUND = 0x1E1E1E;
    static constexpr std::uint32_t COVER = 0x000000;
    static constexpr double COVER_ALPHA = 0.8;
    static constexpr std::uint32_t PANEL = 0x2A2A2A;
    static constexpr std::uint32_t TEXT = 0xFFFFFF;
    static constexpr std::uint32_t TEXT_DIM = 0x999999;
    static constexpr std::uint32_t PICTURE_BOX = 0x404040;
    static constexpr double RADIUS = 12;

    // A text field that takes no taps, sized to its text (or wrapping at `width`).
    static std::shared_ptr<platform::TextField> text(
        const QString& name, const QString& font, double size, std::uint32_t color,
        platform::TextFieldAutoSize autoSize = platform::TextFieldAutoSize::Left,
        double wrapWidth = 0, platform::TextFormatAlign align = platform::TextFormatAlign::Left);

    // A ring with a bright arc, centred on its origin, to be turned.
    static std::shared_ptr<platform::Sprite> spinner(const QString& name, double radius,
                                                     double thickness);
    // A filled rectangle, optionally rounded.
    static std::shared_ptr<platform::Sprite> box(const QString& name, double w, double h,
                                                 std::uint32_t color, double alpha = 1.0,
                                                 double radius = 0);
    // The page's back button: a rounded square with an arrow, 80 x 80.
    static std::shared_ptr<platform::Sprite> backButton();
    // The picture placeholder symbol, sized to a box.
    static std::shared_ptr<platform::DisplayObject> dummyImage(double w = 309, double h = 232);
};

}  // namespace views
