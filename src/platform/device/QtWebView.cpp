/*
 * Shows web pages in Qt WebEngine views placed inside the stage's window. Each view enters itself
 * in the port's live_ list and leaves it on destruction; the port walks that list to lay views out
 * after a resize, to find the one under a pointer and to paint them into a picture of the stage.
 * Callers give rectangles and points in design coordinates, which the port maps to the window
 * through the renderer's letterbox. Loads asked for by the app and main-frame navigations started
 * by a page both have to pass WebView::mayOpen.
 */
#include "platform/device/QtWebView.h"

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"
#include "platform/runtime/Log.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSslCertificate>
#include <QSslError>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

#include <unistd.h>

#include <algorithm>

namespace platform::device {

namespace {

// Sees the stage's window change its size.
class ResizeWatch : public QObject {
public:
    explicit ResizeWatch(std::function<void()> onResize) : onResize_(std::move(onResize)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only watches: the base class's answer lets the event go on to the window.
        if (event->type() == QEvent::Resize) onResize_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onResize_;
};

// The first navigation of a window a page opens goes to `open` instead, so
// that the new window opens in the same view.
class NewWindowPage : public QWebEnginePage {
public:
    NewWindowPage(QWebEngineProfile* profile, QObject* parent, std::function<void(QUrl)> open)
        : QWebEnginePage(profile, parent), open_(std::move(open)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (isMainFrame && open_) {
            // Moved out before the call, so a second request finds no handler and cannot open
            // anything twice. The engine is still inside this page's method, hence deleteLater()
            // rather than a direct delete.
            auto open = std::move(open_);
            open_ = {};
            open(url);
            deleteLater();
        }
        // Refused in every case, as this page only passes an address on and loads nothing itself.
        return false;
    }

private:
    std::function<void(QUrl)> open_;
};

}  // namespace

// One view: the page holds the kiosk's rules of navigation.
class QtWebView : public WebView {
public:
    // The page inside a view: it checks where the main frame goes and sends new windows back to
    // the same view through the owner.
    class Page : public QWebEnginePage {
    public:
        Page(QWebEngineProfile* profile, QObject* parent, QtWebView& owner)
            : QWebEnginePage(profile, parent), owner_(owner) {}

    protected:
        bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
            // Frames inside a page follow the engine's own rules; the view
            // itself goes to web addresses only.
            if (!isMainFrame) return true;
            if (!mayOpen(url)) {
                logRefused(url);
                return false;
            }
            // Told before the navigation starts; onLocationChange follows from urlChanged once the
            // address has changed.
            if (owner_.onLocationChanging) owner_.onLocationChanging(url.toString());
            return true;
        }

        // The engine asks for a page before the new window's address is known. The helper page
        // waits for that address and gives it to loadURL(), which checks it again. As a child of
        // this page it is freed even if no navigation ever comes.
        QWebEnginePage* createWindow(WebWindowType) override {
            return new NewWindowPage(profile(), this,
                                     [this](const QUrl& url) { owner_.loadURL(url.toString()); });
        }

    private:
        QtWebView& owner_;
    };

    explicit QtWebView(QtWebViewPort& port) : port_(port) {
        // A profile made without a name is off the record: cookies and cache stay in memory and go
        // with the view. Each view has its own, so views share no session.
        profile_ = std::make_unique<QWebEngineProfile>();
        QWebEngineSettings* settings = profile_->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        QObject::connect(profile_.get(), &QWebEngineProfile::downloadRequested,
                         [](QWebEngineDownloadRequest* download) {
                             debugLine(QStringLiteral("*** web view: refused a download"));
                             download->cancel();
                         });
        view_ = new QWebEngineView;
        // The view is the page's parent, so deleting the view deletes the page too.
        page_ = new Page(profile_.get(), view_, *this);
        view_->setPage(page_);
        QObject::connect(page_, &QWebEnginePage::urlChanged, view_, [this](const QUrl& url) {
            if (onLocationChange) onLocationChange(url.toString());
        });
        QObject::connect(page_, &QWebEnginePage::loadingChanged, view_,
                         [this](const QWebEngineLoadingInfo& info) {
                             // Start, success and a stopped load are passed over; only a failed
                             // load becomes an error, with its address in brackets.
                             if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
                             if (onError)
                                 onError(info.errorString() + QStringLiteral(" (") +
                                         info.url().toString() + QStringLiteral(")"));
                         });
        // The engine trusts only the system's CAs; the run's own (the setting
        // caBundle) are in the default TLS configuration. A chain that
        // verifies against those, for the page's host, is taken; no other.
        QObject::connect(
            page_, &QWebEnginePage::certificateError, view_, [](QWebEngineCertificateError error) {
                const auto problems =
                    QSslCertificate::verify(error.certificateChain(), error.url().host());
                // An empty list means the chain verified for the host. Some errors the engine lets
                // nobody override, and those are rejected even then.
                if (problems.isEmpty() && error.isOverridable())
                    error.acceptCertificate();
                else
                    error.rejectCertificate();
            });
        QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, view_,
                         [this](QWebEnginePage::RenderProcessTerminationStatus, int code) {
                             if (onError)
                                 onError(QStringLiteral("the page's process ended with ") +
                                         QString::number(code));
                         });
        port_.live_.push_back(this);
    }

    // Leaves the port's list and its pressed_ pointer first, so that no later resize or pointer
    // step reaches a deleted view.
    ~QtWebView() override {
        auto& live = port_.live_;
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
        if (port_.pressed_ == this) port_.pressed_ = nullptr;
        // The page goes with the view, before the profile it uses.
        delete view_;
        profile_.reset();
    }

    void setViewPort(const QRectF& rect) override {
        viewPort_ = rect;
        // Placed before it is shown, so the view does not appear at a wrong position first.
        layout();
        view_->show();
    }
    QRectF viewPort() const override { return viewPort_; }

    // Puts the view's native window inside the stage's window and moves it to its mapped
    // rectangle. It can run again at any time: the parent is set only when it differs, the
    // geometry afresh on each call.
    void layout() {
        if (QWindow* window = port_.window_) {
            // Asking for the id forces the native window into being; until then windowHandle() may
            // be null.
            view_->winId();
            if (view_->windowHandle()->parent() != window) view_->windowHandle()->setParent(window);
        }
        view_->setGeometry(port_.toWindow(viewPort_));
    }

    // A refused address leaves the current page as it is and calls no callback; only its scheme is
    // logged.
    void loadURL(const QString& text) override {
        const QUrl url(text);
        if (!mayOpen(url)) {
            logRefused(url);
            return;
        }
        // Also when asked from inside a notice of the engine: the load starts
        // on the next turn.
        QMetaObject::invokeMethod(
            view_, [this, url] { view_->load(url); }, Qt::QueuedConnection);
    }
    void historyBack() override { view_->back(); }
    void historyForward() override { view_->forward(); }
    void reload() override { view_->reload(); }
    bool isHistoryBackEnabled() const override { return view_->history()->canGoBack(); }
    bool isHistoryForwardEnabled() const override { return view_->history()->canGoForward(); }
    QString location() const override { return view_->url().toString(); }

    QWebEngineView* view() const { return view_; }

private:
    QtWebViewPort& port_;
    QRectF viewPort_;
    std::unique_ptr<QWebEngineProfile> profile_;
    QWebEngineView* view_ = nullptr;
    Page* page_ = nullptr;
};

QtWebViewPort::QtWebViewPort() = default;

QtWebViewPort::~QtWebViewPort() {
    if (window_ && resizeWatch_) window_->removeEventFilter(resizeWatch_.get());
}

// Chromium does not start as root with its sandbox on, so a root process turns it off through the
// environment. This has to run before the engine starts, which reads the variable then. True means
// that this call set it; a value already present is left alone and gives false.
bool QtWebViewPort::prepareProcess() {
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}

void QtWebViewPort::setWindow(StageWindow* window) {
    // The old window has to lose its filter before resizeWatch_ is replaced below, which destroys
    // the old watch.
    if (window_ && resizeWatch_) window_->removeEventFilter(resizeWatch_.get());
    window_ = window;
    if (!window) return;
    resizeWatch_ = std::make_unique<ResizeWatch>([this] { layoutAll(); });
    window->installEventFilter(resizeWatch_.get());
    // Views placed before there was a window are moved into it now.
    layoutAll();
}

std::unique_ptr<WebView> QtWebViewPort::create() {
    return std::make_unique<QtWebView>(*this);
}

// Skips views that have no rectangle yet; setViewPort() lays those out when they get one.
void QtWebViewPort::layoutAll() {
    for (QtWebView* view : live_)
        if (!view->viewPort().isEmpty()) view->layout();
}

// Maps a design rectangle to whole window pixels. Without a window, design units are taken as
// pixels one to one.
QRect QtWebViewPort::toWindow(const QRectF& designRect) const {
    if (!window_) return designRect.toRect();
    const QSizeF design(Stage::kDesignWidth, Stage::kDesignHeight);
    return Renderer::letterbox(design, window_->size()).mapRect(designRect).toRect();
}

// Walks from the newest view to the oldest, the reverse of paintOver's drawing order, so where two
// overlap the one drawn on top gets the pointer.
QtWebView* QtWebViewPort::viewAt(QPointF designPoint) const {
    for (auto it = live_.rbegin(); it != live_.rend(); ++it)
        if ((*it)->view()->isVisible() && (*it)->viewPort().contains(designPoint)) return *it;
    return nullptr;
}

// Sends a pointer step to a view as a mouse event and returns true if one took it. Down picks the
// view under the point; Move and Up go to the pressed view even outside its rectangle, so a drag
// ends where it began. A Move with nothing pressed goes to the view under it, as hovering does,
// while an Up with nothing pressed is not taken.
bool QtWebViewPort::pointer(Pointer step, QPointF designPoint) {
    QtWebView* target = step == Pointer::Down ? viewAt(designPoint) : pressed_;
    if (!target && step == Pointer::Move) target = viewAt(designPoint);
    if (!target) return false;
    // WebEngine handles input in an inner widget, which the view names as its focus proxy; the
    // view itself serves when there is none.
    QWidget* input = target->view()->focusProxy();
    if (!input) input = target->view();
    const QRect box = toWindow(target->viewPort());
    const QSizeF design(Stage::kDesignWidth, Stage::kDesignHeight);
    const QPointF windowPoint =
        window_ ? Renderer::letterbox(design, window_->size()).map(designPoint) : designPoint;
    // Relative to the view's corner: with the box at (100, 50), the window point (130, 90) becomes
    // (30, 40).
    const QPointF local = windowPoint - box.topLeft();
    const QPointF global = input->mapToGlobal(local);
    const bool down = step == Pointer::Down;
    const QEvent::Type type = down                  ? QEvent::MouseButtonPress
                              : step == Pointer::Up ? QEvent::MouseButtonRelease
                                                    : QEvent::MouseMove;
    // Qt expects the buttons held after the step: left on Down and while dragging, none on Up or
    // hovering. The button that caused the event, given below, is none for a Move.
    const Qt::MouseButtons buttons =
        down || (step == Pointer::Move && pressed_) ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, global, step == Pointer::Move ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(input, &event);
    if (step == Pointer::Down) pressed_ = target;
    if (step == Pointer::Up) pressed_ = nullptr;
    return true;
}

// Draws the visible views, oldest first, into a picture of the stage, which does not hold them
// because they are windows of their own.
void QtWebViewPort::paintOver(QImage& stagePicture) const {
    QPainter painter(&stagePicture);
    // The picture stands for the whole design area without letterbox bars. At twice the design
    // size both factors are 2, and a view at (10, 20) sized 300 by 200 is drawn at (20, 40) sized
    // 600 by 400.
    const double sx = double(stagePicture.width()) / Stage::kDesignWidth;
    const double sy = double(stagePicture.height()) / Stage::kDesignHeight;
    for (QtWebView* view : live_) {
        if (!view->view()->isVisible()) continue;
        const QRectF r = view->viewPort();
        const QRectF target(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
        const QPixmap picture = view->view()->grab();
        // The source is given in the pixmap's own pixels, which on a high-density screen outnumber
        // the widget's units.
        painter.drawPixmap(target, picture, QRectF(picture.rect()));
    }
}

}  // namespace platform::device
