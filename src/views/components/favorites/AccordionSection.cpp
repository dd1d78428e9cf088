/*
 * Turns one section model into a stack of rows and translates taps into AccordionEvents. A header
 * tap changes nothing by itself: it dispatches OPEN or CLOSE, and the section changes when show(),
 * move() or close() is called. Those two, show() and close(), keep _isOpen, the header's look and
 * the rows' visibility in step.
 */
#include "views/components/favorites/AccordionSection.h"

#include "core/event/AccordionEvent.h"
#include "data/models/AccordionSectionModel.h"
#include "platform/display/DisplayEvents.h"
#include "views/components/favorites/AccordionFavorite.h"
#include "views/components/favorites/AccordionSectionHeader.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

AccordionSection::AccordionSection(const AccordionSectionModel& model, unsigned index,
                                   double basePosition)
    : _index(index), _basePosition(basePosition) {
    setName(u"AccordionSection"_s);
    setY(basePosition);
    const bool single = model.favorites.size() == 1;
    if (!single) {
        _header = std::make_shared<AccordionSectionHeader>(model.label, index);
        addChild(_header);
        _header->addEventListener(_scope, MouseEvent::CLICK, [this](Event& e) {
            e.stopPropagation();
            dispatchEvent(
                AccordionEvent(_isOpen ? AccordionEvent::CLOSE : AccordionEvent::OPEN, _index));
        });
    }
    for (const Favorite& favorite : model.favorites) {
        auto row = std::make_shared<AccordionFavorite>(favorite.name, favorite.url.toString());
        const double top = single ? 0 : AccordionSectionHeader::HEIGHT;
        // _content.size() is the number of rows placed so far, so it is read before the push_back
        // below. Under a header the rows stand at 57, 114, 171; a single row stands at 0.
        row->setY(top + double(_content.size()) * AccordionFavorite::HEIGHT);
        if (single)
            row->mcDivider()->setAlpha(1);
        else
            row->setVisible(false);
        addChild(row);
        // Weak, because the row holds this listener: a shared pointer in it would make the row
        // keep itself alive.
        std::weak_ptr<AccordionFavorite> weak = row;
        row->addEventListener(_scope, MouseEvent::CLICK, [this, weak](Event& e) {
            e.stopPropagation();
            if (auto r = weak.lock())
                dispatchEvent(AccordionEvent(AccordionEvent::SELECT, r->url()));
        });
        _content.push_back(std::move(row));
    }
}

AccordionSection::~AccordionSection() = default;

double AccordionSection::getContentHeight() const {
    return double(_content.size()) * AccordionFavorite::HEIGHT;
}

void AccordionSection::show() {
    _isOpen = true;
    if (_header) _header->open();
    for (const auto& row : _content) row->setVisible(true);
}

void AccordionSection::move(double distance) {
    setY(_basePosition + distance);
}

void AccordionSection::close() {
    // Reset before the early return, since a section that is not open may still have been shifted
    // by move().
    setY(_basePosition);
    if (!_isOpen) return;
    _isOpen = false;
    if (_header) _header->close();
    for (const auto& row : _content) row->setVisible(false);
}

}  // namespace views
