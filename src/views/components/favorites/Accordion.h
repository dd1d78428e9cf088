#pragma once

#include "data/models/AccordionModel.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Scope.h"

#include <memory>
#include <vector>

namespace core {
class AccordionEvent;
}  // namespace core

namespace views {

class AccordionSection;

// The favourites as sections, one under the other, 58 px apart while closed.
// At most one section is open: opening one closes the others and moves the
// sections after it down by its rows. A section without favourites is left
// out.
class Accordion : public platform::Sprite {
public:
    static constexpr double GAP = 1;

    explicit Accordion(data::AccordionModel model);
    ~Accordion() override;
    QString typeName() const override { return QStringLiteral("Accordion"); }

    const std::vector<std::shared_ptr<AccordionSection>>& sections() const { return _sections; }
    // The section opened last, or -1.
    int lastIndex() const { return _index; }

private:
    void onOpen(core::AccordionEvent& e);
    void closeAll();

    data::AccordionModel _model;
    std::vector<std::shared_ptr<AccordionSection>> _sections;
    int _index = -1;
    platform::Scope _scope;  // last
};

}  // namespace views
