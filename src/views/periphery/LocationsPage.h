#pragma once

#include "views/AbstractScrollPage.h"

#include <memory>
#include <vector>

namespace views {

class LoadingBar;
class LocationItem;
class LocationPage;
class NoContent;
class Spacer;

// The chain's restaurants: fetches the locations document each time it opens
// and lists one row per restaurant behind a spinner; a tap on a row opens that
// restaurant over the list. A failed transfer shows the no-content panel.
class LocationsPage : public AbstractScrollPage {
public:
    static constexpr unsigned LIST_TOP = 134;
    static constexpr unsigned LIST_X = 450;
    static constexpr double ROW_X = 30;
    static constexpr unsigned GAP = 10;
    static constexpr double TITLE_X = 480;
    static constexpr double SPACER_HEIGHT = 1044;
    static constexpr std::uint32_t SPACER_COLOR = 0x000000;

    LocationsPage();
    QString typeName() const override { return QStringLiteral("LocationsPage"); }

    const std::vector<std::shared_ptr<LocationItem>>& rows() const { return _rows; }
    const std::shared_ptr<LoadingBar>& spinner() const { return _spinner; }
    const std::shared_ptr<Spacer>& listEnd() const { return _listEnd; }
    // The single location open over the list, if any.
    std::shared_ptr<LocationPage> locationPage() const;
    const std::shared_ptr<NoContent>& noContent() const { return _noContent; }

protected:
    void localize() override;
    void onRemovedFromStage() override;

private:
    void onLoaded();
    void onFailed();
    void stopListeningToClient();
    void removeSpinner();
    void build();
    void onTap(platform::Event& e);

    std::vector<std::shared_ptr<LocationItem>> _rows;
    std::shared_ptr<LoadingBar> _spinner;
    std::shared_ptr<Spacer> _listEnd;
    std::shared_ptr<NoContent> _noContent;
    bool _built = false;
    // The client's notices, ended when the transfer has.
    platform::Scope _clientScope;
    // The client's number of this page's request.
    quint64 _load = 0;
    platform::Scope _scope;  // last
};

}  // namespace views
