/*
 * Draws the shared look in code: text fields, the spinner, filled boxes, the picture placeholder
 * and the back button. Each function returns a new object that the caller places and adds to the
 * display tree. The text fields, spinner and placeholder ignore the mouse, so they do not take
 * taps meant for what lies around them.
 */
#include "views/components/Art.h"

#include "core/ConfigManager.h"
#include "platform/library/Library.h"

#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace views {

std::shared_ptr<TextField> Art::text(const QString& name, const QString& font, double size,
                                     std::uint32_t color, TextFieldAutoSize autoSize,
                                     double wrapWidth, TextFormatAlign align) {
    auto tf = std::make_shared<TextField>();
    tf->setName(name);
    TextFormat format(font, size, color);
    format.align = align;
    tf->setDefaultTextFormat(format);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    // A wrap width takes precedence: the centred case below applies only when none is given.
    if (wrapWidth > 0) {
        tf->setWordWrap(true);
        tf->setWidth(wrapWidth);
    } else if (autoSize == TextFieldAutoSize::Center) {
        // An empty box, so that x is the centre the text grows about.
        tf->setWidth(0);
    }
    tf->setAutoSize(autoSize);
    return tf;
}

std::shared_ptr<Sprite> Art::spinner(const QString& name, double radius, double thickness) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    auto& g = s->graphics();
    g.lineStyle(thickness, 0x444444, 1, Qt::FlatCap);
    // The ring is centred on the sprite's origin, so turning the sprite spins it in place.
    g.drawCircle(0, 0, radius);
    QPainterPath arc;
    // Qt counts angles anticlockwise from three o'clock, so 90 is the top and a sweep of -100 runs
    // clockwise, ending 10 degrees past three o'clock. Without arcMoveTo() the path would begin
    // with a line from the centre to the arc.
    arc.arcMoveTo(-radius, -radius, 2 * radius, 2 * radius, 90);
    arc.arcTo(-radius, -radius, 2 * radius, 2 * radius, 90, -100);
    g.lineStyle(thickness, ConfigManager::ACCENT_COLOR, 1, Qt::RoundCap);
    g.drawPath(arc);
    g.lineStyle();
    s->setMouseEnabled(false);
    return s;
}

std::shared_ptr<Sprite> Art::box(const QString& name, double w, double h, std::uint32_t color,
                                 double alpha, double radius) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(color, alpha);
    if (radius > 0)
        s->graphics().drawRoundRect(0, 0, w, h, 2 * radius);
    else
        s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<DisplayObject> Art::dummyImage(double w, double h) {
    auto s = library::Library::instance().create(u"mcDummyImage"_s);
    s->setName(u"mcDummyImage"_s);
    // Drawn for a tile's box; other boxes stretch it.
    s->setWidth(w);
    s->setHeight(h);
    s->setMouseEnabled(false);
    return s;
}

std::shared_ptr<Sprite> Art::backButton() {
    auto back = box(u"btnBack"_s, 80, 80, 0x2E2E2E, 1, RADIUS);
    back->graphics().lineStyle(6, 0xFFFFFF, 1, Qt::RoundCap, Qt::RoundJoin);
    // The arrow's tip is at (29, 40), halfway down the 80 px square. Both strokes run 18 px across
    // and 18 px up or down, from y = 22 and to y = 58, which gives 45-degree arms.
    back->graphics().moveTo(47, 22);
    back->graphics().lineTo(29, 40);
    back->graphics().lineTo(47, 58);
    // Ends the stroke, so that later drawing on this sprite gets no white outline.
    back->graphics().lineStyle();
    back->setButtonMode(true);
    back->setPosition(30, 24);
    return back;
}

}  // namespace views
