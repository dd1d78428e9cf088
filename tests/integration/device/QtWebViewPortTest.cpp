// The web view over Qt WebEngine (offscreen) against pages of the stand-in
// back-end: the notices before and after a location change, history, the
// kiosk's rules (web addresses only, new windows in the same view, no
// downloads), load errors, and input and pictures through the overlay.
#include "platform/device/webview/QtWebViewPort.h"
#include "support/IntegrationFixture.h"

#include <QApplication>
#include <QImage>
#include <QSslConfiguration>
#include <QWebEngineView>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using platform::NativeOverlay;
using platform::device::QtWebViewPort;
using platform::device::WebView;

class QtWebViewTest : public testsupport::IntegrationTest {
protected:
    // The links of links.html: blocks at x 40, 110 px apart from y 40 of the page.
    static constexpr double kViewTop = 85;
    static QPointF link(int row) { return {300, kViewTop + 40 + 45 + 110 * row}; }

    void SetUp() override {
        ASSERT_TRUE(startBackend());
        view = port->create();
        view->onLocationChanging = [this](const QString& url) { notices << "changing " + url; };
        view->onLocationChange = [this](const QString& url) { notices << "change " + url; };
        view->onError = [this](const QString& text) { errors << text; };
        view->onActivity = [this] { ++activity; };
        view->setViewPort(QRectF(0, kViewTop, 1280, 715));
    }
    void TearDown() override { view.reset(); }

    QString page(const QString& name) const { return backend.staticBase() + "web/" + name; }
    bool waitForLocation(const QString& url) {
        return waitFor(
            [&] { return view->location() == url && notices.contains("change " + url); });
    }
    void tap(QPointF p) {
        ASSERT_TRUE(port->pointer(NativeOverlay::Pointer::Down, p));
        ASSERT_TRUE(port->pointer(NativeOverlay::Pointer::Up, p));
    }
    bool logged(const QString& needle) const {
        for (const QString& line : context.logLines())
            if (line.contains(needle)) return true;
        return false;
    }
    bool waitForLog(const QString& needle) {
        return waitFor([&] { return logged(needle); });
    }
    // Taps a link of links.html until the page takes it (the first taps may
    // come before the page is laid out).
    bool tapUntil(int row, const std::function<bool()>& done) {
        return waitFor([&] {
            if (done()) return true;
            port->pointer(NativeOverlay::Pointer::Down, link(row));
            port->pointer(NativeOverlay::Pointer::Up, link(row));
            return context.scheduler().waitFor(done, 1500ms);
        });
    }

    std::shared_ptr<QtWebViewPort> port = std::make_shared<QtWebViewPort>();
    std::unique_ptr<WebView> view;
    QStringList notices;
    QStringList errors;
    int activity = 0;
};

TEST_F(QtWebViewTest, TellsOfEachLocationBeforeAndAfterAndKeepsHistory) {
    EXPECT_FALSE(view->isHistoryBackEnabled());
    view->loadURL(page("links.html"));
    ASSERT_TRUE(waitForLocation(page("links.html"))) << notices.join(" | ").toStdString();
    EXPECT_LT(notices.indexOf("changing " + page("links.html")),
              notices.indexOf("change " + page("links.html")));
    EXPECT_FALSE(view->isHistoryBackEnabled());

    ASSERT_TRUE(tapUntil(0, [&] { return view->location() == page("second.html"); }));
    ASSERT_TRUE(waitForLocation(page("second.html")));
    EXPECT_TRUE(notices.contains("changing " + page("second.html")));
    EXPECT_TRUE(view->isHistoryBackEnabled());
    EXPECT_FALSE(view->isHistoryForwardEnabled());

    view->historyBack();
    ASSERT_TRUE(waitFor([&] { return view->location() == page("links.html"); }));
    EXPECT_TRUE(waitFor([&] { return view->isHistoryForwardEnabled(); }));
    EXPECT_FALSE(view->isHistoryBackEnabled());
    view->historyForward();
    EXPECT_TRUE(waitFor([&] { return view->location() == page("second.html"); }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

// The pages are asked for in the language the view is given, and in the new
// one from the next request after a change.
TEST_F(QtWebViewTest, AsksForPagesInTheLanguageItIsGiven) {
    // The Accept-Language of the newest request for `name`.
    const auto askedIn = [&](const QString& name) {
        QString language;
        for (const auto& r : backend.requestsOf("static")) {
            if (!r.toObject().value("path").toString().endsWith(name)) continue;
            for (const auto& h : r.toObject().value("headers").toArray())
                if (h.toArray().at(0).toString().compare("Accept-Language", Qt::CaseInsensitive) ==
                    0)
                    language = h.toArray().at(1).toString();
        }
        return language;
    };
    view->setAcceptLanguage("de");
    view->loadURL(page("links.html"));
    ASSERT_TRUE(waitForLocation(page("links.html")));
    EXPECT_TRUE(askedIn("links.html").startsWith("de")) << askedIn("links.html").toStdString();
    view->setAcceptLanguage("fr");
    view->loadURL(page("second.html"));
    ASSERT_TRUE(waitForLocation(page("second.html")));
    EXPECT_TRUE(askedIn("second.html").startsWith("fr")) << askedIn("second.html").toStdString();
}

TEST_F(QtWebViewTest, GoesToWebAddressesOnly) {
    struct Case {
        const char* address;
        const char* scheme;
    };
    for (const Case& c : {Case{"file:///etc/hostname", "file"},
                          Case{"javascript:document.body.innerHTML='x'", "javascript"},
                          Case{"data:text/html,<h1>x</h1>", "data"},
                          Case{"intent://settings#Intent;end", "intent"}}) {
        SCOPED_TRACE(c.address);
        context.clearLog();
        view->loadURL(QString::fromLatin1(c.address));
        EXPECT_TRUE(logged(u"refused an address of the scheme "_s + c.scheme));
    }
    view->loadURL(page("links.html"));
    ASSERT_TRUE(waitForLocation(page("links.html")));

    // Links to other schemes go nowhere: the engine itself keeps a web page
    // from local files, the view refuses an app's address.
    tap(link(1));
    context.clearLog();
    ASSERT_TRUE(tapUntil(4, [&] { return logged("refused an address of the scheme intent"); }));
    EXPECT_EQ(view->location(), page("links.html"));
    EXPECT_FALSE(view->isHistoryBackEnabled());
    EXPECT_EQ(notices.filter("changing").size(), 1) << notices.join(" | ").toStdString();
}

TEST_F(QtWebViewTest, OpensNewWindowsInTheSameViewAndTakesNoDownloads) {
    view->loadURL(page("links.html"));
    ASSERT_TRUE(waitForLocation(page("links.html")));

    ASSERT_TRUE(tapUntil(3, [&] { return logged("*** web view: refused a download"); }));
    EXPECT_EQ(view->location(), page("links.html"));

    const QString inWindow = page("second.html?window=1");
    ASSERT_TRUE(tapUntil(2, [&] { return view->location() == inWindow; }));
    EXPECT_TRUE(view->isHistoryBackEnabled());
}

TEST_F(QtWebViewTest, KeepsCookiesForItsOwnGuestOnly) {
    view->loadURL(page("cookie.html"));
    ASSERT_TRUE(waitFor([&] { return view->location() == page("cookie.html?set"); }))
        << view->location().toStdString();
    view->loadURL(page("cookie.html"));
    ASSERT_TRUE(waitFor([&] { return view->location() == page("cookie.html?seen"); }))
        << view->location().toStdString();
    // The next guest's view starts without them.
    view.reset();
    auto next = port->create();
    next->setViewPort(QRectF(0, kViewTop, 1280, 715));
    next->loadURL(page("cookie.html"));
    EXPECT_TRUE(waitFor([&] { return next->location() == page("cookie.html?set"); }))
        << next->location().toStdString();
}

TEST_F(QtWebViewTest, ReportsAPageThatCannotBeLoaded) {
    // A port nothing listens on.
    view->loadURL(u"https://127.0.0.1:9/"_s);
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_TRUE(errors.first().contains("127.0.0.1:9")) << errors.first().toStdString();
}

TEST_F(QtWebViewTest, TrustsOnlyTheRunsCertificateAuthorities) {
    // Without the stand-in's CA its pages are refused, not shown.
    const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    QSslConfiguration untrusted = trusted;
    untrusted.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(untrusted);
    view->loadURL(page("second.html"));
    const bool failed = waitFor([&] { return !errors.isEmpty(); });
    QSslConfiguration::setDefaultConfiguration(trusted);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(errors.first().contains("cert", Qt::CaseInsensitive))
        << errors.first().toStdString();
}

TEST_F(QtWebViewTest, IsDrawnIntoAPictureOfTheStage) {
    view->loadURL(page("second.html"));
    ASSERT_TRUE(waitForLocation(page("second.html")));
    // The page's own colour, once it has been drawn.
    QImage picture;
    const bool drawn = waitFor([&] {
        picture = QImage(1280, 800, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::black);
        port->paintOver(picture);
        return (picture.pixel(640, 500) & 0xFFFFFF) == 0xC1C241u;
    });
    ASSERT_TRUE(drawn) << std::hex << picture.pixel(640, 500);
    EXPECT_EQ(picture.pixel(640, 40) & 0xFFFFFF, 0x000000u) << "the toolbar's band stays";
    EXPECT_FALSE(port->pointer(NativeOverlay::Pointer::Down, QPointF(640, 40)));
}

// The stage never sees a finger in the native view, so the view tells of it.
TEST_F(QtWebViewTest, TellsOfTouchesAndScrollsInTheView) {
    view->loadURL(page("links.html"));
    ASSERT_TRUE(waitForLocation(page("links.html")));
    EXPECT_EQ(activity, 0) << "loading is no touch";
    ASSERT_TRUE(port->pointer(NativeOverlay::Pointer::Down, QPointF(640, 500)));
    ASSERT_TRUE(port->pointer(NativeOverlay::Pointer::Move, QPointF(640, 400)));
    ASSERT_TRUE(port->pointer(NativeOverlay::Pointer::Up, QPointF(640, 400)));
    EXPECT_GE(activity, 2);

    // A scroll goes to the widget that takes the page's input.
    QWebEngineView* engine = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<QWebEngineView*>(w)) engine = v;
    ASSERT_TRUE(engine);
    QWidget* input = engine->focusProxy() ? engine->focusProxy() : engine;
    const int before = activity;
    QWheelEvent wheel(QPointF(100, 100), input->mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(input, &wheel);
    EXPECT_EQ(activity, before + 1);
}

}  // namespace
