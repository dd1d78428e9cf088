#pragma once

#include "platform/display/DisplayEvents.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/runtime/Scope.h"

#include <QRectF>
#include <QString>

#include <memory>

namespace platform::device {
class WebView;
}

namespace views {

// A web address in the platform's native web view, under a toolbar with the
// address field, back, forward, refresh and close. The native view exists
// only while the page is in the display tree; leaving it shows the menu button
// again. Every address about to open that names a video service is replaced
// by the chain's own video page. A finger touching, moving or scrolling in the
// native view restarts the idle timer, as a movement on the stage does.
class BrowserPage : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("mcBrowserPage");
    static inline const QString VIDEO_PAGE = QStringLiteral("dorv-video-page.html");
    static constexpr double TOOLBAR_HEIGHT = 85;
    static constexpr double DIMMED = 0.5;

    explicit BrowserPage(const QString& url);
    ~BrowserPage() override;
    QString typeName() const override { return QStringLiteral("BrowserPage"); }

    // The video page's address, at the static-content base.
    static QString videoPageUrl();
    // Where the native view lies: the design screen below the toolbar.
    static QRectF viewPortRect();
    // The typed text as an address: "http://" in front unless it begins with
    // "http://" or "https://" (in small letters).
    static QString addressOf(const QString& typed);

    const QString& startUrl() const { return _url; }
    platform::device::WebView* webView() const { return _webView.get(); }
    std::shared_ptr<platform::TextField> tfUrl() const;
    // A toolbar button inside its holder ("mcBack" holds "btnBack", …).
    std::shared_ptr<platform::Sprite> button(const QString& holder, const QString& name) const;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void onTap(platform::Event& e);
    void onKey(platform::KeyboardEvent& e);
    void onLocationChanging(const QString& location);
    void onLocationChange();
    // Shows a control at full strength and lets its button take taps.
    void enable(const QString& holder, const QString& name);

    QString _url;
    std::unique_ptr<platform::device::WebView> _webView;
    // The native view's notices, while the page is on the stage.
    platform::Scope _viewScope;
    platform::Scope _scope;  // last
};

}  // namespace views
