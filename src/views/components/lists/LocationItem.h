#pragma once

#include "data/models/vo/Location.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <memory>

namespace views {

// A row of the locations list: the restaurant's name in capitals, the brand
// word at its start bold and the place regular, and an arrow. The row takes a
// tap as one object.
class LocationItem : public platform::library::SymbolClip {
public:
    static constexpr unsigned ITEM_HEIGHT = 80;
    // The brand word, looked for within the name's first characters: as many
    // as the brand word with its apostrophe-s has.
    static inline const QString BRAND_WORD = QStringLiteral("KORVEL");
    static constexpr int BRAND_LENGTH = 8;
    // The least room between the name and the arrow.
    static constexpr double NAME_GAP = 20;

    explicit LocationItem(std::shared_ptr<data::Location> location);
    QString typeName() const override { return QStringLiteral("LocationItem"); }

    const std::shared_ptr<data::Location>& location() const { return _location; }
    void moveTo(double x, double y) { setPosition(x, y); }

    const std::shared_ptr<platform::TextField>& tfCategory() const { return _tfCategory; }
    // How many leading characters of a name in capitals stay bold.
    static int boldLength(const QString& upperName);

private:
    std::shared_ptr<data::Location> _location;
    std::shared_ptr<platform::TextField> _tfCategory;
};

}  // namespace views
