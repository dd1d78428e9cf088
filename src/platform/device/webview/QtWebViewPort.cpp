#include "platform/device/webview/QtWebViewPort.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/window/StageWindow.h"
#include "platform/runtime/Log.h"

#include <QApplication>
#include <QChildEvent>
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

using namespace Qt::StringLiterals;

namespace platform::device {

namespace {

// Sees the stage's window change its size.
class ResizeWatch : public QObject {
public:
    explicit ResizeWatch(std::function<void()> onResize) : _onResize(std::move(onResize)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) _onResize();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> _onResize;
};

// Sees every touch, move and scroll on a view and on the widgets inside it
// (the engine makes the one that takes the input once the page is there).
class ActivityWatch : public QObject {
public:
    explicit ActivityWatch(std::function<void()> onActivity) : _onActivity(std::move(onActivity)) {}

    void watch(QObject* object) {
        object->installEventFilter(this);
        for (QObject* child : object->children())
            if (child->isWidgetType()) watch(child);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ChildAdded: {
                QObject* child = static_cast<QChildEvent*>(event)->child();
                if (child && child->isWidgetType()) watch(child);
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::Wheel:
                _onActivity();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> _onActivity;
};

// The first navigation of a window a page opens goes to `open` instead, so
// that the new window opens in the same view.
class NewWindowPage : public QWebEnginePage {
public:
    NewWindowPage(QWebEngineProfile* profile, QObject* parent, std::function<void(QUrl)> open)
        : QWebEnginePage(profile, parent), _open(std::move(open)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (isMainFrame && _open) {
            auto open = std::move(_open);
            _open = {};
            open(url);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(QUrl)> _open;
};

}  // namespace

// One view: the page holds the kiosk's rules of navigation.
class QtWebView : public WebView {
public:
    class Page : public QWebEnginePage {
    public:
        Page(QWebEngineProfile* profile, QObject* parent, QtWebView& owner)
            : QWebEnginePage(profile, parent), _owner(owner) {}

    protected:
        bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
            // Frames inside a page follow the engine's own rules; the view
            // itself goes to web addresses only.
            if (!isMainFrame) return true;
            if (!mayOpen(url)) {
                logRefused(url);
                return false;
            }
            if (_owner.onLocationChanging) _owner.onLocationChanging(url.toString());
            return true;
        }

        QWebEnginePage* createWindow(WebWindowType) override {
            return new NewWindowPage(profile(), this,
                                     [this](const QUrl& url) { _owner.loadURL(url.toString()); });
        }

    private:
        QtWebView& _owner;
    };

    explicit QtWebView(QtWebViewPort& port) : _port(port) {
        _profile = std::make_unique<QWebEngineProfile>();
        QWebEngineSettings* settings = _profile->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        QObject::connect(_profile.get(), &QWebEngineProfile::downloadRequested,
                         [](QWebEngineDownloadRequest* download) {
                             debugLine(u"*** web view: refused a download"_s);
                             download->cancel();
                         });
        _view = new QWebEngineView;
        _page = new Page(_profile.get(), _view, *this);
        _view->setPage(_page);
        QObject::connect(_page, &QWebEnginePage::urlChanged, _view, [this](const QUrl& url) {
            if (onLocationChange) onLocationChange(url.toString());
        });
        QObject::connect(
            _page, &QWebEnginePage::loadingChanged, _view,
            [this](const QWebEngineLoadingInfo& info) {
                if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
                if (onError) onError(info.errorString() + u" ("_s + info.url().toString() + u")"_s);
            });
        // The engine trusts only the system's CAs; the run's own (the setting
        // caBundle) are in the default TLS configuration. A chain that
        // verifies against those, for the page's host, is taken; no other.
        QObject::connect(
            _page, &QWebEnginePage::certificateError, _view, [](QWebEngineCertificateError error) {
                const auto problems =
                    QSslCertificate::verify(error.certificateChain(), error.url().host());
                if (problems.isEmpty() && error.isOverridable())
                    error.acceptCertificate();
                else
                    error.rejectCertificate();
            });
        QObject::connect(
            _page, &QWebEnginePage::renderProcessTerminated, _view,
            [this](QWebEnginePage::RenderProcessTerminationStatus, int code) {
                if (onError) onError(u"the page's process ended with "_s + QString::number(code));
            });
        _activity = std::make_unique<ActivityWatch>([this] {
            if (onActivity) onActivity();
        });
        _activity->watch(_view);
        _port._live.push_back(this);
    }

    ~QtWebView() override {
        auto& live = _port._live;
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
        if (_port._pressed == this) _port._pressed = nullptr;
        // The page goes with the view, before the profile it uses.
        delete _view;
        _activity.reset();
        _profile.reset();
    }

    void setViewPort(const QRectF& rect) override {
        _viewPort = rect;
        layout();
        _view->show();
    }
    QRectF viewPort() const override { return _viewPort; }

    void layout() {
        if (QWindow* window = _port._window) {
            _view->winId();
            if (_view->windowHandle()->parent() != window) _view->windowHandle()->setParent(window);
        }
        _view->setGeometry(_port.toWindow(_viewPort));
    }

    void loadURL(const QString& text) override {
        const QUrl url(text);
        if (!mayOpen(url)) {
            logRefused(url);
            return;
        }
        // Also when asked from inside a notice of the engine: the load starts
        // on the next turn.
        QMetaObject::invokeMethod(
            _view, [this, url] { _view->load(url); }, Qt::QueuedConnection);
    }
    void historyBack() override { _view->back(); }
    void historyForward() override { _view->forward(); }
    void reload() override { _view->reload(); }
    bool isHistoryBackEnabled() const override { return _view->history()->canGoBack(); }
    bool isHistoryForwardEnabled() const override { return _view->history()->canGoForward(); }
    QString location() const override { return _view->url().toString(); }
    void setAcceptLanguage(const QString& languages) override {
        _profile->setHttpAcceptLanguage(languages);
    }

    QWebEngineView* view() const { return _view; }

private:
    QtWebViewPort& _port;
    QRectF _viewPort;
    std::unique_ptr<QWebEngineProfile> _profile;
    QWebEngineView* _view = nullptr;
    Page* _page = nullptr;
    std::unique_ptr<ActivityWatch> _activity;
};

QtWebViewPort::QtWebViewPort() = default;

QtWebViewPort::~QtWebViewPort() {
    if (_window && _resizeWatch) _window->removeEventFilter(_resizeWatch.get());
}

bool QtWebViewPort::prepareProcess() {
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}

void QtWebViewPort::setWindow(StageWindow* window) {
    if (_window && _resizeWatch) _window->removeEventFilter(_resizeWatch.get());
    _window = window;
    if (!window) return;
    _resizeWatch = std::make_unique<ResizeWatch>([this] { layoutAll(); });
    window->installEventFilter(_resizeWatch.get());
    layoutAll();
}

std::unique_ptr<WebView> QtWebViewPort::create() {
    return std::make_unique<QtWebView>(*this);
}

void QtWebViewPort::layoutAll() {
    for (QtWebView* view : _live)
        if (!view->viewPort().isEmpty()) view->layout();
}

QRect QtWebViewPort::toWindow(const QRectF& designRect) const {
    if (!_window) return designRect.toRect();
    const QSizeF design(Stage::kDesignWidth, Stage::kDesignHeight);
    return Renderer::letterbox(design, _window->size()).mapRect(designRect).toRect();
}

QtWebView* QtWebViewPort::viewAt(QPointF designPoint) const {
    for (auto it = _live.rbegin(); it != _live.rend(); ++it)
        if ((*it)->view()->isVisible() && (*it)->viewPort().contains(designPoint)) return *it;
    return nullptr;
}

bool QtWebViewPort::pointer(Pointer step, QPointF designPoint) {
    QtWebView* target = step == Pointer::Down ? viewAt(designPoint) : _pressed;
    if (!target && step == Pointer::Move) target = viewAt(designPoint);
    if (!target) return false;
    QWidget* input = target->view()->focusProxy();
    if (!input) input = target->view();
    const QRect box = toWindow(target->viewPort());
    const QSizeF design(Stage::kDesignWidth, Stage::kDesignHeight);
    const QPointF windowPoint =
        _window ? Renderer::letterbox(design, _window->size()).map(designPoint) : designPoint;
    const QPointF local = windowPoint - box.topLeft();
    const QPointF global = input->mapToGlobal(local);
    const bool down = step == Pointer::Down;
    const QEvent::Type type = down                  ? QEvent::MouseButtonPress
                              : step == Pointer::Up ? QEvent::MouseButtonRelease
                                                    : QEvent::MouseMove;
    const Qt::MouseButtons buttons =
        down || (step == Pointer::Move && _pressed) ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, global, step == Pointer::Move ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(input, &event);
    if (step == Pointer::Down) _pressed = target;
    if (step == Pointer::Up) _pressed = nullptr;
    return true;
}

void QtWebViewPort::paintOver(QImage& stagePicture) const {
    QPainter painter(&stagePicture);
    const double sx = double(stagePicture.width()) / Stage::kDesignWidth;
    const double sy = double(stagePicture.height()) / Stage::kDesignHeight;
    for (QtWebView* view : _live) {
        if (!view->view()->isVisible()) continue;
        const QRectF r = view->viewPort();
        const QRectF target(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
        const QPixmap picture = view->view()->grab();
        painter.drawPixmap(target, picture, QRectF(picture.rect()));
    }
}

}  // namespace platform::device
