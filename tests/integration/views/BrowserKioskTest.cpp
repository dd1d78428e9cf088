// The web favourites of the kiosk binary against the stand-in back-end, with
// the real web view (Qt WebEngine, offscreen): a favourite chosen through the
// control channel opens the chain's page in the web view, its link to a video
// address lands on the video page, and closing brings the menu button back.
#include "support/KioskFixture.h"

#include <cmath>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class BrowserKioskTest : public testsupport::KioskTest {
protected:
    // A point on action arm i of the open wheel, r px out from its turning point.
    static QString onArm(int i, double r = 520) {
        const double a = -15.0 * i * std::numbers::pi / 180;
        return u"%1 %2"_s.arg(qRound(1218 - r * std::cos(a))).arg(qRound(62 - r * std::sin(a)));
    }
    // The first node of the tree that `match` accepts.
    static QJsonObject find(const QJsonObject& node,
                            const std::function<bool(const QJsonObject&)>& match) {
        if (match(node)) return node;
        for (const QJsonValue& child : node.value("children").toArray()) {
            QJsonObject found = find(child.toObject(), match);
            if (!found.isEmpty()) return found;
        }
        return {};
    }
    QJsonObject node(const QString& key, const QString& value) {
        return find(ask("tree").value("tree").toObject(),
                    [&](const QJsonObject& n) { return n.value(key).toString() == value; });
    }
    QString addressField() {
        return find(node("type", "BrowserPage"),
                    [](const QJsonObject& n) { return n.value("name").toString() == "tfUrl"; })
            .value("text")
            .toString();
    }
    bool menuButtonShown() {
        const QJsonObject button = node("type", "MenuButton");
        return button.value("visible").toBool() && button.value("alpha").toDouble() == 1;
    }
};

TEST_F(BrowserKioskTest, AFavouriteOpensTheWebViewAndAVideoLinkLandsOnTheVideoPage) {
    writeGoodSettings();
    startKiosk();
    ASSERT_TRUE(waitForTree("EntryPage", 90000ms).contains("EntryPage"));

    // The wheel's last arm: the web browser.
    ASSERT_TRUE(ask("tap 1218 62").value("ok").toBool());
    ASSERT_TRUE(ask("wait 2200").value("ok").toBool());
    ASSERT_TRUE(ask("tap " + onArm(6)).value("ok").toBool());
    QString shown = waitForTree("AccordionSection");
    ASSERT_TRUE(shown.contains("BrowserFavoritesPage")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Nachrichten"));
    EXPECT_TRUE(waitFor([&] { return menuButtonShown(); }));

    // The fourth section holds the chain's own page alone: a row 174 px down.
    ASSERT_TRUE(ask("tap 700 336").value("ok").toBool());
    ASSERT_TRUE(waitForTree("BrowserPage").contains("BrowserPage"));
    const QString start = backend.staticBase() + "web/korvels.html";
    EXPECT_TRUE(waitFor([&] { return addressField() == start; })) << addressField().toStdString();
    EXPECT_TRUE(waitFor([&] { return !menuButtonShown(); })) << "hidden while the web view shows";
    EXPECT_TRUE(waitFor([&] { return !backend.requestsOf("static").isEmpty(); }));

    // The page's link to a video address, in the web view below the toolbar;
    // tapped until the page has been laid out and takes it.
    const QString video = backend.staticBase() + "dorv-video-page.html";
    const bool landed = waitFor(
        [&] {
            if (addressField() == video && !backend.requestsOf("videoPage").isEmpty()) return true;
            ask("tap 320 775");
            ask("wait 500");
            return false;
        },
        60000ms);
    ASSERT_TRUE(landed) << addressField().toStdString();
    EXPECT_TRUE(alerts().isEmpty());

    // Close: the menu button fades in again over the favourites as they were.
    ASSERT_TRUE(ask("tap 1237 42").value("ok").toBool());
    EXPECT_TRUE(waitFor([&] { return node("type", "BrowserPage").isEmpty(); }));
    EXPECT_TRUE(waitFor([&] { return menuButtonShown(); }));
    EXPECT_FALSE(node("type", "BrowserFavoritesPage").isEmpty());
}

}  // namespace
