#pragma once

#include "platform/display/Bitmap.h"
#include "views/AbstractScrollPage.h"

#include <memory>
#include <vector>

namespace views {

class LoadingBar;
class NoContent;

// The customer page: loads the logged-in guest's record, shows the guest's
// name with the logout control and lists the account tiles. Taps on the page
// go no further; only the logout control acts. Removed from the stage it
// drops its request and listeners and no longer reloads on language changes.
class Dashboard : public AbstractScrollPage {
public:
    static constexpr double TILE_X = 30;
    static constexpr double TILE_TOP = 10;
    // Tiles 250 px high with 10 px between them.
    static constexpr double TILE_STEP = 260;
    static inline const QString TILE_TITLE = QStringLiteral("Lorem Ipsum");
    static inline const QString TILE_BODY = QStringLiteral("Lorem ipsum dolor sit amet");

    Dashboard();
    QString typeName() const override { return QStringLiteral("Dashboard"); }

    // Each null (or empty) while not shown.
    const std::shared_ptr<platform::Bitmap>& header() const { return _header; }
    const std::shared_ptr<LoadingBar>& spinner() const { return _spinner; }
    const std::shared_ptr<platform::library::SymbolClip>& logout() const { return _logout; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& tiles() const { return _tiles; }
    const std::shared_ptr<NoContent>& noContent() const { return _noContent; }

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void onCustomer();
    void onCustomerFailed();
    void showLogout(const QString& name);
    void buildTiles();
    void removeSpinner();

    std::shared_ptr<platform::Bitmap> _header;
    std::shared_ptr<LoadingBar> _spinner;
    std::shared_ptr<platform::library::SymbolClip> _logout;
    std::vector<std::shared_ptr<platform::MovieClip>> _tiles;
    std::shared_ptr<NoContent> _noContent;
    bool _started = false;
    platform::Scope _scope;  // last
};

}  // namespace views
