#pragma once

#include "data/models/vo/Location.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <memory>
#include <vector>

namespace views {

// The texts of one restaurant: its name, address block, description with the
// further information, and its categories. The categories are built once, in
// the language current then; the description and information follow update().
class LocationDetail : public platform::library::SymbolClip {
public:
    // The first category stands this far below the address block, each next one a step lower.
    static constexpr double CATEGORY_GAP = 20;
    static constexpr double CATEGORY_STEP = 36;

    explicit LocationDetail(std::shared_ptr<data::Location> location);
    QString typeName() const override { return QStringLiteral("LocationDetail"); }

    // Writes the description and the information of the current language again.
    void update();

    const std::shared_ptr<data::Location>& location() const { return _location; }
    const std::shared_ptr<platform::TextField>& tfName() const { return _tfName; }
    const std::shared_ptr<platform::TextField>& tfAddress() const { return _tfAddress; }
    const std::shared_ptr<platform::TextField>& tfDescription() const { return _tfDescription; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& categories() const {
        return _categories;
    }

private:
    void buildCategories();

    std::shared_ptr<data::Location> _location;
    std::shared_ptr<platform::TextField> _tfName;
    std::shared_ptr<platform::TextField> _tfAddress;
    std::shared_ptr<platform::TextField> _tfDescription;
    std::vector<std::shared_ptr<platform::MovieClip>> _categories;
};

}  // namespace views
