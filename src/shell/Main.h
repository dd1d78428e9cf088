#pragma once

#include "core/GrowingPause.h"
#include "core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Context.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {
class Stage;
}

namespace core {
class ActionEnum;
class AppEvent;
class CategoryEvent;
class IdleManager;
}  // namespace core

namespace data {
class ApiMasterData;
class AssetManager;
class NetworkMonitor;
class PullingManager;
}  // namespace data

namespace hub {
class SignalRManager;
}  // namespace hub

namespace views {
class LoadingBar;
class MainLoadingBar;
class MenuButton;
class NavigationProxy;
}  // namespace views

namespace shell {

// The root of the kiosk: runs the start-up chain, owns the one page shown in
// it and the menu button, lays the tag product page and the notice over
// everything, and answers the navigation, idle, reset and logout events.
// Everything but the page lies on the stage, above this root.
class Main : public platform::Sprite {
public:
    static inline const QString NOTICE_NAME = QStringLiteral("mcProductNotIdentified");
    static inline const QString PERMISSION_REFUSED =
        QStringLiteral("File Permission kann nicht abgelehnt werden");
    static inline const QString CONFIG_NOT_LOADED =
        QStringLiteral("config_dorv.txt konnte nicht geladen werden");
    static inline const QString TITLE = QStringLiteral("Achtung");
    static constexpr double NOTICE_SECONDS = 3;
    static constexpr double MENU_DELAY_SECONDS = 0.3;

    // Makes the root, lays it on the stage and runs the construction steps.
    static std::shared_ptr<Main> create(platform::Stage& stage);
    QString typeName() const override { return QStringLiteral("Main"); }

    // The debug log and the native alert of the whole kiosk.
    static void log(const QString& message) { core::Log::log(message); }
    static void alert(const QString& message, const QString& title = QStringLiteral("Hinweis"),
                      const QStringList& buttons = {}) {
        core::Log::alert(message, title, buttons);
    }
    static void debug(const QString& message, const QString& title = QStringLiteral("Debug")) {
        core::Log::debug(message, title);
    }

    // The only way a page is shown.
    void showContent(std::shared_ptr<platform::DisplayObject> page);
    // Both roads of a tap to a page: the wheel's callback (NavigationProxy::init)
    // and the handler of "event-action-selected" that pages raise.
    void actionSelected(const core::ActionEnum& action);

    const std::shared_ptr<platform::DisplayObject>& visibleView() const { return _visibleView; }
    const std::shared_ptr<views::MenuButton>& menuButton() const { return _btnMenuOpen; }
    const std::shared_ptr<views::MainLoadingBar>& mainLoadingBar() const { return _mainLoadingBar; }
    const std::shared_ptr<views::LoadingBar>& loadingCover() const { return _loadingBar; }
    bool started() const { return _startedOnce; }

    // Registers the page of every action row for this run.
    static void registerPages();

private:
    explicit Main(platform::Stage& stage);
    void construct();

    void init();
    void loadConfig();
    void loadMasterData();
    void watchLoad();
    void loadAssets();
    void endStartup();

    void onClickMenuButton();
    void openMenu();
    void addMenu();
    void removeMenu();
    void onCategoryChange(core::CategoryEvent& e);
    void onLogout(core::AppEvent& e);
    void onShowProduct(core::AppEvent& e);
    void showProduct(const QString& type, const QString& id);
    void toggleLoadingCover(bool on);
    void onIdle();
    void onReset();
    void fadeMenuButton(double alpha);
    void removeFromStage(platform::DisplayObject* object);
    // Lays an object on the top level, on top (beneath the native alerts).
    void layOnTop(const std::shared_ptr<platform::DisplayObject>& object);

    platform::Stage& _stage;
    std::shared_ptr<platform::DisplayObject> _visibleView;
    views::NavigationProxy* _naviProxy = nullptr;
    std::shared_ptr<views::MainLoadingBar> _mainLoadingBar;
    std::shared_ptr<views::LoadingBar> _loadingBar;
    QString _configFile;
    data::ApiMasterData* _apiMasterData = nullptr;
    data::AssetManager* _assetManager = nullptr;
    core::IdleManager* _idleManager = nullptr;
    hub::SignalRManager* _signalManager = nullptr;
    std::shared_ptr<views::MenuButton> _btnMenuOpen;
    data::NetworkMonitor* _networkMonitor = nullptr;
    data::PullingManager* _pullingManager = nullptr;

    bool _startedOnce = false;
    // A failed first load of the master data is tried again, with a growing pause.
    core::GrowingPause _loadPause;
    platform::Scope _loadRetry;
    // One load of the menu behind the loading screen: its fades and notices.
    platform::Scope _loadScope;
    platform::Scope _scope;
};

}  // namespace shell
