#include "views/AbstractScrollPage.h"

#include "core/ConfigManager.h"
#include "core/i18n/L.h"
#include "platform/device/alert/AlertPort.h"
#include "platform/display/Stage.h"
#include "platform/net/FakeHttp.h"
#include "platform/tween/Throw.h"
#include "platform/tween/Tween.h"
#include "views/components/loading/LoadingBar.h"

#include "support/ContextFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace platform;
using namespace core;
using namespace views;
using namespace std::chrono_literals;

namespace {

constexpr double kTop = 150;
constexpr double kRow = 100;

// A list page with `rows` rows of 100 px.
class ListPage : public AbstractScrollPage {
public:
    explicit ListPage(int rows, std::vector<double> snaps = {}) {
        mcContainer = std::make_shared<Sprite>();
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<Sprite>();
            row->graphics().beginFill(0x333333);
            row->graphics().drawRect(0, 0, 1280, kRow - 4);
            row->graphics().endFill();
            row->setY(i * kRow);
            mcContainer->addChild(row);
        }
        setSnapPoints(std::move(snaps));
        initScroller(0, kTop);
    }
    double listY() const { return mcContainer->y(); }
    void setListY(double y) { mcContainer->setY(y); }
    void clean() { cleanup(); }
    int localized = 0;

protected:
    void localize() override { ++localized; }
};

class ScrollPageTest : public testsupport::ContextTest {
protected:
    ScrollPageTest() {
        context.setSetting("staticBase", "https://static.test/");
        ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                   {"restaurant", "Probenau"},
                                                   {"seatNumber", 5},
                                                   {"prodServer", "https://main.test"}});
    }
    ~ScrollPageTest() override {
        stage.removeChildren();
        context.dropSingles();
    }
    std::shared_ptr<ListPage> page(int rows, std::vector<double> snaps = {}) {
        auto p = std::make_shared<ListPage>(rows, std::move(snaps));
        stage.addChild(p);
        return p;
    }
    // A drag from `from` by (dx, dy) in `steps` moves spread over `span`.
    void drag(QPointF from, double dx, double dy, int steps, platform::Millis span,
              bool release = true) {
        stage.pointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            advance(span / steps);
            stage.pointerMove(from + QPointF(dx * i / steps, dy * i / steps));
        }
        if (release) stage.pointerUp(from + QPointF(dx, dy));
    }
    void runThrow(ListPage& p) {
        for (int i = 0; i < 400 && p.flingPhase() != &FlingPhaseEnum::ENDED; ++i) advance(16ms);
    }
    std::vector<std::shared_ptr<LoadingBar>> bars() const {
        std::vector<std::shared_ptr<LoadingBar>> out;
        for (const auto& c : stage.children())
            if (auto b = std::dynamic_pointer_cast<LoadingBar>(c)) out.push_back(b);
        return out;
    }
    static QByteArray menu() {
        return QJsonDocument(QJsonObject{{"categories", QJsonArray{}},
                                         {"products", QJsonArray{}},
                                         {"filters", QJsonArray{}},
                                         {"plateCategories", QJsonArray{}}})
            .toJson();
    }

    Stage stage;
    std::shared_ptr<net::FakeHttpPort> http = fakes.http;
};

TEST_F(ScrollPageTest, APressThatMovesAtMost20PixelsIsATap) {
    struct Case {
        double dx, dy;
        bool drag;
    };
    const Case cases[] = {{0, -20, false}, {0, -21, true}, {14, -14, false},
                          {15, -15, true}, {20, 0, false}, {0, 20, false}};
    for (const Case& c : cases) {
        auto p = page(20);
        drag({640, 500}, c.dx, c.dy, 1, 10ms, false);
        EXPECT_EQ(p->touchPhase() == &TouchPhaseEnum::MOVED, c.drag) << c.dx << "," << c.dy;
        if (c.drag)
            EXPECT_DOUBLE_EQ(p->listY(), kTop + c.dy) << "the whole movement since the press";
        else
            EXPECT_DOUBLE_EQ(p->listY(), kTop);
        stage.pointerUp({640 + c.dx, 500 + c.dy});
        EXPECT_EQ(p->touchPhase(), &TouchPhaseEnum::ENDED);
        EXPECT_EQ(p->hasMoved(), c.drag);
        EXPECT_EQ(p->flingPhase() == &FlingPhaseEnum::BEGAN, c.drag);
        runThrow(*p);
        EXPECT_TRUE(p->tapAllowed());
        stage.removeChild(p.get());
    }
}

TEST_F(ScrollPageTest, DraggingDownAtTheTopLeavesTheListAtItsTop) {
    auto p = page(20);
    drag({640, 300}, 0, 250, 10, 200ms, false);
    EXPECT_DOUBLE_EQ(p->listY(), kTop);
    stage.pointerUp({640, 550});
    runThrow(*p);
    EXPECT_DOUBLE_EQ(p->listY(), kTop);
}

// Mended: the limits once let the last 400 - top px stay below the screen and
// a throw rest as low as y 450, below the list's top.
TEST_F(ScrollPageTest, AFreeThrowEndsBetweenTheTopAndTheLastRowOnTheScreen) {
    auto p = page(30);  // 3000 px
    EXPECT_DOUBLE_EQ(p->listHeight(), 30 * kRow - 4);
    EXPECT_DOUBLE_EQ(AbstractScrollPage::lowerLimit(kTop, p->listHeight()), 800 - p->listHeight());
    // A quick flick up would carry the list far past its end: it rests with its
    // last row standing fully on the screen, right at its bottom.
    drag({640, 700}, 0, -600, 6, 60ms);
    runThrow(*p);
    EXPECT_DOUBLE_EQ(p->listY() + p->listHeight(), 800);
    EXPECT_FALSE(p->hasMoved());
    // A quick flick down from further up ends at the top, not below it.
    p->setListY(kTop - 1000);
    drag({640, 200}, 0, 500, 5, 50ms);
    runThrow(*p);
    EXPECT_DOUBLE_EQ(p->listY(), kTop);
    // A gentle push comes to rest where resistance stops it, between the two.
    p->setListY(kTop - 1000);
    drag({640, 500}, 0, -60, 6, 300ms);
    runThrow(*p);
    EXPECT_LT(p->listY(), kTop - 1060);
    EXPECT_GT(p->listY(), 800 - p->listHeight());
}

// Mended: a quick flick that ran into the list's end threw it thousands of
// pixels off the screen before it settled. Whatever the flick, a throw stays
// within the range the list may rest in, give or take the overshoot allowance
// (or where the drag itself took it, which has no limit upwards).
TEST_F(ScrollPageTest, TheFastestFlickKeepsTheThrowWithinTheRestingRange) {
    std::vector<double> snaps;
    for (int i = 0; i < 20; ++i) snaps.push_back(kTop - i * kRow);
    const double allowance =
        tween::overshootDistance(AbstractScrollPage::RESISTANCE, AbstractScrollPage::OVERSHOOT);
    EXPECT_DOUBLE_EQ(allowance, 350);
    const struct {
        const char* name;
        bool snapping;
        double startY;      // the list's y at the press
        double fromY, toY;  // the press, and the one move 16 ms later
    } cases[] = {
        {"snaps, from the end downwards", true, kTop - 19 * kRow, 160, 799},
        {"snaps, into the top downwards", true, kTop - 3 * kRow, 160, 799},
        {"snaps, at the top downwards", true, kTop, 160, 799},
        {"snaps, at the end upwards", true, kTop - 19 * kRow, 240, 0},
        {"snaps, from the top upwards", true, kTop, 799, 0},
        {"free, from the end downwards", false, 800 - 2996, 160, 799},
        {"free, from the middle downwards", false, kTop - 700, 160, 799},
        {"free, into the top downwards", false, kTop - 300, 160, 799},
        {"free, at the end upwards", false, 800 - 2996, 799, 0},
        {"free, from the top upwards", false, kTop, 799, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = c.snapping ? page(20, snaps) : page(30);
        const double low = c.snapping ? snaps.back() : 800 - p->listHeight();
        p->setListY(c.startY);
        // The pointer's fastest: across the screen in one move, then the release.
        stage.pointerDown({640, c.fromY});
        advance(16ms);
        stage.pointerMove({640, c.toY});
        stage.pointerUp({640, c.toY});
        ASSERT_EQ(p->flingPhase(), &FlingPhaseEnum::BEGAN);
        const double released = p->listY();
        double highest = released, lowest = released;
        for (int i = 0; i < 400 && p->flingPhase() != &FlingPhaseEnum::ENDED; ++i) {
            advance(16ms);
            highest = std::max(highest, p->listY());
            lowest = std::min(lowest, p->listY());
        }
        EXPECT_EQ(p->flingPhase(), &FlingPhaseEnum::ENDED);
        EXPECT_LE(highest, kTop + allowance);
        EXPECT_GE(lowest, std::min(low - allowance, released));
        EXPECT_GE(p->listY(), low);
        EXPECT_LE(p->listY(), kTop);
        stage.removeChild(p.get());
    }
}

TEST_F(ScrollPageTest, AListShorterThanTheScreenComesToRestAtItsTop) {
    auto p = page(3);
    p->setListY(kTop - 200);
    drag({640, 200}, 0, -100, 4, 40ms);
    runThrow(*p);
    EXPECT_DOUBLE_EQ(p->listY(), kTop);
}

TEST_F(ScrollPageTest, AThrowWithSnapPointsEndsOnOneEvenWithoutSpeed) {
    std::vector<double> snaps;
    for (int i = 0; i < 20; ++i) snaps.push_back(kTop - i * kRow);
    {
        auto p = page(20, snaps);
        drag({640, 700}, 0, -437, 5, 50ms);
        runThrow(*p);
        EXPECT_NE(std::find(snaps.begin(), snaps.end(), p->listY()), snaps.end()) << p->listY();
        EXPECT_LT(p->listY(), kTop - 437);  // it went on with the finger's speed
        stage.removeChild(p.get());
    }
    // Held still before the release: no speed, the nearest snap point.
    auto p = page(20, snaps);
    drag({640, 600}, 0, -135, 1, 10ms, false);
    advance(100ms);
    stage.pointerMove({640, 465});
    advance(100ms);
    stage.pointerMove({640, 465});
    stage.pointerUp({640, 465});
    runThrow(*p);
    EXPECT_DOUBLE_EQ(p->listY(), kTop - kRow);
}

TEST_F(ScrollPageTest, AFlickAfterTheFingerRestedIsThrownWithTheFlicksSpeed) {
    auto p = page(50);
    stage.pointerDown({640, 700});
    // About a second of small movements within the threshold...
    for (int i = 0; i < 60; ++i) {
        advance(16ms);
        stage.pointerMove({640, i % 2 ? 705.0 : 695.0});
    }
    // ...then one move of 200 px and the release: a flick of about 200 px in
    // 16 ms, not 200 px over the whole second.
    advance(16ms);
    stage.pointerMove({640, 500});
    stage.pointerUp({640, 500});
    runThrow(*p);
    EXPECT_LT(p->listY(), -1000);
}

TEST_F(ScrollPageTest, APressDuringAThrowChangesNothing) {
    auto p = page(30);
    drag({640, 700}, 0, -300, 3, 30ms);
    ASSERT_EQ(p->flingPhase(), &FlingPhaseEnum::BEGAN);
    advance(100ms);
    const double during = p->listY();
    stage.pointerDown({640, 400});
    EXPECT_EQ(p->touchPhase(), &TouchPhaseEnum::ENDED);
    EXPECT_FALSE(p->tapAllowed());
    advance(100ms);
    EXPECT_NE(p->listY(), during);  // the throw runs on
    stage.pointerUp({640, 400});
    runThrow(*p);
    EXPECT_TRUE(p->tapAllowed());
}

TEST_F(ScrollPageTest, ALanguageChangeReloadsBehindABarAndThenRelabels) {
    auto p = page(5);
    L::instance().dispatchChangeEvent();
    ASSERT_EQ(bars().size(), 1u);
    auto bar = bars()[0];
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);
    EXPECT_EQ(bar->tfInfo()->text(), "PRODUKTE WERDEN GELADEN…");
    advance(990ms);
    EXPECT_EQ(http->count(), 0u);
    advance(30ms);
    ASSERT_EQ(http->count(), 1u);
    EXPECT_TRUE(http->last().request.url.contains("/api/MasterData"));
    http->last().respond(200, menu());
    advance(0ms);
    EXPECT_EQ(p->localized, 1);
    EXPECT_TRUE(bar->parent());  // fading out
    advance(320ms);
    EXPECT_FALSE(bar->parent());
    EXPECT_FALSE(p->reloading());
}

TEST_F(ScrollPageTest, AFailedReloadTakesTheBarDownAfterTheAlertAndKeepsThePage) {
    for (bool transferFails : {false, true}) {
        auto p = page(5);
        device::AlertRecorder::instance().clear();
        L::instance().dispatchChangeEvent();
        advance(1020ms);
        ASSERT_FALSE(http->running().empty());
        if (transferFails)
            http->last().fail();
        else
            http->last().respond(500, "{}");
        advance(0ms);
        EXPECT_FALSE(device::AlertRecorder::instance().shownAlerts().empty()) << transferFails;
        advance(320ms);
        EXPECT_TRUE(bars().empty()) << transferFails;
        EXPECT_EQ(p->localized, 0) << transferFails;
        p->clean();
        stage.removeChild(p.get());
    }
}

TEST_F(ScrollPageTest, TwoOpenListPagesReloadTwiceAndACleanedPageNotAtAll) {
    auto below = page(5);
    auto over = page(5);
    auto gone = page(5);
    gone->clean();
    stage.removeChild(gone.get());
    L::instance().dispatchChangeEvent();
    EXPECT_EQ(bars().size(), 2u);
    advance(1020ms);
    // The second fetch abandons the first; its one completion ends both.
    ASSERT_EQ(http->running().size(), 1u);
    http->last().respond(200, menu());
    advance(400ms);
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(below->localized, 1);
    EXPECT_EQ(over->localized, 1);
    EXPECT_EQ(gone->localized, 0);
}

TEST_F(ScrollPageTest, TheBarComesDownEvenWhenThePageLeftInTheMeantime) {
    auto p = page(5);
    L::instance().dispatchChangeEvent();
    advance(1020ms);
    p->clean();
    stage.removeChild(p.get());
    p.reset();
    http->last().respond(200, menu());
    advance(400ms);
    EXPECT_TRUE(bars().empty());
}

}  // namespace
