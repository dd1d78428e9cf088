/*
 * Stacks the non-empty favourites sections and coordinates them so that opening one closes the
 * rest. Sections do not know each other: open and close events reach the listeners here, which
 * then call close, show and move on the sections. The position in _sections is the number that
 * identifies a section in those events.
 */
#include "views/components/favorites/Accordion.h"

#include "core/event/AccordionEvent.h"
#include "data/models/AccordionSectionModel.h"
#include "views/components/favorites/AccordionSection.h"
#include "views/components/favorites/AccordionSectionHeader.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

Accordion::Accordion(AccordionModel model) : _model(std::move(model)) {
    setName(u"Accordion"_s);
    for (unsigned i = 0; i < _model.length(); ++i) {
        const AccordionSectionModel* section = _model.getSectionAt(i);
        if (section->favorites.isEmpty()) continue;
        // Counts the kept sections, not the model's. If the model's first section is empty, its
        // second gets index 0 and y 0, and the next one kept gets index 1 and y 58.
        const auto index = unsigned(_sections.size());
        const double y = index * (AccordionSectionHeader::HEIGHT + GAP);
        auto s = std::make_shared<AccordionSection>(*section, index, y);
        if (index == 0 && s->header()) s->header()->removeDivider();
        addChild(s);
        _sections.push_back(std::move(s));
    }
    on<AccordionEvent>(_scope, AccordionEvent::OPEN, [this](AccordionEvent& e) { onOpen(e); });
    addEventListener(_scope, AccordionEvent::CLOSE, [this](Event&) { closeAll(); });
}

Accordion::~Accordion() = default;

void Accordion::onOpen(AccordionEvent& e) {
    const unsigned k = e.data.toUInt();
    if (k >= _sections.size()) return;
    // Everything is closed before the new section is shown, so two are not left open together.
    closeAll();
    _index = int(k);
    _sections[k]->show();
    const double below = _sections[k]->getContentHeight();
    // Opening section 1 of 4 moves sections 2 and 3 by the same height; those above stay in place.
    for (std::size_t j = k + 1; j < _sections.size(); ++j) _sections[j]->move(below);
}

// Leaves _index alone, so it still names the last opened section once all are closed.
void Accordion::closeAll() {
    for (const auto& s : _sections) s->close();
}

}  // namespace views
