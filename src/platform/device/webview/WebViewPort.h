#pragma once

#include <QRectF>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform::device {

// One native web view laid over the stage in a rectangle of design-screen
// pixels. Its notices arrive on the event thread through the callbacks the
// owner sets; none comes after the view is destroyed, which also takes it off
// the screen and frees it.
//
// It is a kiosk's window to the web: it goes only to http and https addresses
// (see mayOpen), reads no local files, opens new windows in itself and takes
// no downloads.
class WebView {
public:
    virtual ~WebView() = default;

    // Lays the view over the stage at `rect` (design-screen pixels) and shows it.
    virtual void setViewPort(const QRectF& rect) = 0;
    virtual QRectF viewPort() const = 0;
    // Loads an address; one the view may not open is refused with a debug line.
    virtual void loadURL(const QString& url) = 0;
    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    virtual void reload() = 0;
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;
    // The address shown now.
    virtual QString location() const = 0;
    // The languages it asks pages in, as an Accept-Language value ("de");
    // from the next request on.
    virtual void setAcceptLanguage(const QString& languages) = 0;

    // Whether the view may go to an address: http and https only.
    static bool mayOpen(const QUrl& url);
    // The debug line of a refused address; names the scheme only.
    static void logRefused(const QUrl& url);

    // Before the view goes to a new location, with its address; the navigation
    // goes on unless the owner loads something else.
    std::function<void(const QString& location)> onLocationChanging;
    // After the location changed.
    std::function<void(const QString& location)> onLocationChange;
    // A page could not be loaded; the text says why.
    std::function<void(const QString& text)> onError;
    // A finger went down, moved or scrolled in the view: the guest is there.
    // The view takes its touches itself, so the stage never sees them.
    std::function<void()> onActivity;
};

// The web view port of a run (PortSet::webViews).
class WebViewPort {
public:
    virtual ~WebViewPort() = default;
    virtual std::unique_ptr<WebView> create() = 0;
};

}  // namespace platform::device
