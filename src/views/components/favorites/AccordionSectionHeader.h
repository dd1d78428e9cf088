#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/runtime/Scope.h"

namespace views {

// The header row of a favourites section with more than one favourite: its
// label, an arrow that turns when the section opens, and a divider above.
// Label and arrow take no taps, so a tap anywhere on it is a tap on it.
class AccordionSectionHeader : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("mcAccordionHeader");
    static constexpr double HEIGHT = 57;
    static constexpr double TURN_SECONDS = 0.3;
    static constexpr unsigned OPEN_COLOR = 0xFFFFFF;
    static constexpr unsigned CLOSED_COLOR = 0x999999;

    AccordionSectionHeader(const QString& label, unsigned index);
    QString typeName() const override { return QStringLiteral("AccordionSectionHeader"); }

    unsigned index() const { return _index; }
    std::shared_ptr<platform::TextField> tfLabel() const;
    std::shared_ptr<platform::Sprite> mcArrow() const;

    void open();
    void close();
    void removeDivider();

private:
    void turnArrow(double rotation, double y);

    unsigned _index;
    platform::Scope _scope;  // last
};

}  // namespace views
