#pragma once

#include "platform/device/webview/WebViewPort.h"
#include "platform/display/window/NativeOverlay.h"

#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class QObject;
class QWindow;

namespace platform {
class StageWindow;
}

namespace platform::device {

class QtWebView;

// Web views over Qt WebEngine: each a QWebEngineView laid as a native child
// window over the stage's window, placed and scaled as the stage is
// letterboxed, with its own off-the-record profile so that nothing a guest did
// stays on the device for the next one.
class QtWebViewPort : public WebViewPort, public NativeOverlay {
public:
    QtWebViewPort();
    ~QtWebViewPort() override;

    // Chromium will not start as root with its sandbox on: then, and only
    // then, it is switched off. Call before the application object is made;
    // true when it switched the sandbox off.
    static bool prepareProcess();

    // The window the views are laid over; without one each view is a window
    // of its own.
    void setWindow(StageWindow* window);
    std::unique_ptr<WebView> create() override;

    bool pointer(Pointer step, QPointF designPoint) override;
    void paintOver(QImage& stagePicture) const override;

private:
    friend class QtWebView;
    void layoutAll();
    // From design-screen to window pixels.
    QRect toWindow(const QRectF& designRect) const;
    QtWebView* viewAt(QPointF designPoint) const;

    QPointer<QWindow> _window;
    std::unique_ptr<QObject> _resizeWatch;
    std::vector<QtWebView*> _live;
    QtWebView* _pressed = nullptr;
};

}  // namespace platform::device
