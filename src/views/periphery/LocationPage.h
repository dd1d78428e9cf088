#pragma once

#include "views/AbstractScrollPage.h"

#include <memory>

namespace data {
class Location;
}  // namespace data

namespace views {

class HeaderItem;

class LocationDetail;

// One restaurant over the locations list: its picture and its texts, scrolled
// freely between limits. Its back button removes it, back to the list; taps
// end at this page.
class LocationPage : public AbstractScrollPage {
public:
    static constexpr unsigned LIST_TOP = 134;
    static constexpr unsigned LIST_X = 450;
    static constexpr double DETAIL_X = 30;

    explicit LocationPage(std::shared_ptr<data::Location> location);
    QString typeName() const override { return QStringLiteral("LocationPage"); }

    const std::shared_ptr<data::Location>& location() const { return _location; }
    const std::shared_ptr<LocationDetail>& detail() const { return _detail; }
    const std::shared_ptr<HeaderItem>& pictureBox() const { return _pictureBox; }

protected:
    void localize() override;
    void onRemovedFromStage() override;

private:
    void onTap(platform::Event& e);

    std::shared_ptr<data::Location> _location;
    std::shared_ptr<LocationDetail> _detail;
    std::shared_ptr<HeaderItem> _pictureBox;
    platform::Scope _scope;  // last
};

}  // namespace views
