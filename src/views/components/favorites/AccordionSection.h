#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Scope.h"

#include <memory>
#include <vector>

namespace data {
class AccordionSectionModel;
}  // namespace data

namespace views {

class AccordionFavorite;
class AccordionSectionHeader;

// One section of the favourites accordion. With more than one favourite it
// has a header that opens and closes it (its rows hidden until it opens);
// with one, that single row stands in the header's place, always shown.
// A tap on the header asks to open or close it (OPEN or CLOSE with its
// index), a tap on a row chooses that favourite (SELECT with its address);
// neither tap goes further.
class AccordionSection : public platform::Sprite {
public:
    AccordionSection(const data::AccordionSectionModel& model, unsigned index, double basePosition);
    ~AccordionSection() override;
    QString typeName() const override { return QStringLiteral("AccordionSection"); }

    unsigned index() const { return _index; }
    double basePosition() const { return _basePosition; }
    bool isOpen() const { return _isOpen; }
    // The height of its rows.
    double getContentHeight() const;
    // Opens it: header opened, rows shown.
    void show();
    // Stands `distance` below its base position.
    void move(double distance);
    // Back at its base position; when open, its header closes and its rows hide.
    void close();

    // None for a section of one favourite.
    const std::shared_ptr<AccordionSectionHeader>& header() const { return _header; }
    const std::vector<std::shared_ptr<AccordionFavorite>>& rows() const { return _content; }

private:
    unsigned _index;
    double _basePosition;
    bool _isOpen = false;
    std::shared_ptr<AccordionSectionHeader> _header;
    std::vector<std::shared_ptr<AccordionFavorite>> _content;
    platform::Scope _scope;  // last
};

}  // namespace views
