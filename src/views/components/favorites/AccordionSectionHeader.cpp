/*
 * Switches the header between its closed and open looks: the label changes colour at once, while
 * the arrow gets there over TURN_SECONDS. The header keeps no open flag; AccordionSection holds
 * that state and calls open() and close().
 */
#include "views/components/favorites/AccordionSectionHeader.h"

#include "platform/tween/Tween.h"

using namespace platform;
using namespace Qt::StringLiterals;

namespace views {

namespace tw = platform::tween;

AccordionSectionHeader::AccordionSectionHeader(const QString& label, unsigned index)
    : SymbolClip(SYMBOL), _index(index) {
    setName(SYMBOL);
    setMouseChildren(false);
    tfLabel()->setText(label);
    tfLabel()->truncateToWidth();
    tfLabel()->setTextColor(CLOSED_COLOR);
}

std::shared_ptr<TextField> AccordionSectionHeader::tfLabel() const {
    return child<TextField>(u"tfLabel"_s);
}

std::shared_ptr<Sprite> AccordionSectionHeader::mcArrow() const {
    return child<Sprite>(u"mcArrow"_s);
}

void AccordionSectionHeader::open() {
    tfLabel()->setTextColor(OPEN_COLOR);
    turnArrow(-180, 30);
}

void AccordionSectionHeader::close() {
    tfLabel()->setTextColor(CLOSED_COLOR);
    turnArrow(0, 26);
}

void AccordionSectionHeader::removeDivider() {
    // The divider is looked up on each call, so a second call finds none and does nothing.
    if (auto divider = getChildByName(u"mcDivider"_s)) removeChild(divider.get());
}

void AccordionSectionHeader::turnArrow(double rotation, double y) {
    // Rotation and y share one tween, so they end together: -180 and 30 when open, 0 and 26 when
    // closed.
    tw::to(_scope, *mcArrow(), TURN_SECONDS,
           tw::Vars({{"rotation", rotation}, {"y", y}}).ease(tw::ease::quadInOut));
}

}  // namespace views
