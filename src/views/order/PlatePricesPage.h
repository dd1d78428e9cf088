#pragma once

#include "views/AbstractScrollPage.h"

#include <memory>
#include <vector>

namespace core {
class AppEvent;
}  // namespace core

namespace views {

class PlateItem;

// The plate price list: what a plate of each colour costs, one row per plate
// of PlateModel with its picture, name and price. The rows only scroll; a
// press between two rows lands on the page, not on the list.
class PlatePricesPage : public AbstractScrollPage {
public:
    static constexpr unsigned GAP = 10;
    static constexpr unsigned LIST_TOP = 135;
    static constexpr unsigned LIST_X = 450;
    static constexpr double ROW_X = 16;
    static constexpr double TITLE_X = 480;

    PlatePricesPage();
    QString typeName() const override { return QStringLiteral("PlatePricesPage"); }

    const std::vector<std::shared_ptr<PlateItem>>& rows() const { return _rows; }

protected:
    void localize() override;
    void onRemovedFromStage() override;

private:
    void onUpdate(core::AppEvent& e);

    std::vector<std::shared_ptr<PlateItem>> _rows;
    std::shared_ptr<platform::Bitmap> _header;
    platform::Scope _scope;  // last
};

}  // namespace views
