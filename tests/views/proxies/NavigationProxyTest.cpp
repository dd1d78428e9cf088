/*
 * Drives the wheel menu through a stage with simulated touches and a clock moved by hand, then
 * reads back angles, alphas, texts and events. The fixture gives the menu a callback that notes
 * the chosen action and the frame it arrived in; the tests hold this against the events heard on
 * the stage and the service calls sent. What waits for a frame or a timer shows up only after
 * advance() has run, so the order of taps and advances is part of what is tested. A test that
 * opens the menu twice takes the view off the stage itself in between.
 */
#include "support/WheelFixture.h"

#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "views/components/wheel/CloseButton.h"

#include <cmath>

using namespace core;
using namespace views;
using namespace std::chrono_literals;

namespace {

using platform::Event;
using platform::tween::isTweening;
using platform::tween::Target;

// Registers the choice callback before a test body runs, so a test need only call open() and tap.
// The helpers look the buttons up afresh on each use, and the two recorded values are written by
// the callback alone, apart from the test that clears the list between its cases.
class NavigationProxyTest : public testsupport::WheelTest {
protected:
    // The callback gets a reference and keeps its address, so the tests compare actions by
    // identity with the constants of ActionEnum, not by name or id.
    NavigationProxyTest() {
        nav().init([this](const ActionEnum& a) {
            chosen.push_back(&a);
            chosenAtFrame = scheduler().frameCount();
        });
    }
    ActionButton& arm(int i) { return *nav().actionButtons().at(i); }
    LanguageButton& language(int i) { return *nav().languageButtons().at(i); }
    // A throw is a tween whose target is the wheel itself; a wheel that merely follows the finger
    // has none, which is how the tests tell the two apart.
    bool wheelThrown() { return isTweening(Target(*nav().wheel())); }
    std::vector<const ActionEnum*> chosen;
    // Frame number at the moment of the callback. Comparing it with the frame of the close shows a
    // delay of exactly one frame, which a time in milliseconds could not.
    std::uint64_t chosenAtFrame = 0;
};

// The arms' index used in the other tests rests on this order: 0 is the order arm, 2
// entertainment, 3 guaranty. If the sort keys change, those tests tap different actions.
TEST_F(NavigationProxyTest, BuildsSevenArmsInSortKeyOrderWithTheBorderOnTheLast) {
    const std::vector<const ActionEnum*> order{&ActionEnum::ORDER,
                                               &ActionEnum::PLATE_PRICES,
                                               &ActionEnum::ENTERTAINMENT,
                                               &ActionEnum::GUARANTY,
                                               &ActionEnum::LOCATIONS,
                                               &ActionEnum::BRISAL,
                                               &ActionEnum::BROWSER_FAVORITES};
    EXPECT_EQ(nav().actions(), order);
    ASSERT_EQ(nav().actionButtons().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(arm(i).actionId(), order[i]->id);
        // Only index 6, the last arm, shows its border.
        EXPECT_EQ(arm(i).border()->visible(), i == 6) << i;
        EXPECT_EQ(arm(i).parent(), nav().wheel().get());
    }
    EXPECT_EQ(arm(0).caption()->text(), "BESTELLEN");
    EXPECT_EQ(arm(4).caption()->text(), "KORVEL’S STANDORTE");
    // Only the order arm has an icon; its caption makes room for it.
    ASSERT_TRUE(arm(0).icon());
    EXPECT_EQ(arm(0).icon()->x(), -645) << "the icon's centre 645 px out from the turning point";
    EXPECT_EQ(arm(0).caption()->x(), -ActionButton::ICON_DISTANCE + ActionButton::ICON_ROOM);
    EXPECT_FALSE(arm(1).icon());
    EXPECT_EQ(arm(1).caption()->x(), -ActionButton::ICON_DISTANCE);
    EXPECT_EQ(arm(0).caption()->textColor(), ConfigManager::ACCENT_COLOR);
    EXPECT_EQ(arm(1).caption()->textColor(), 0xFFFFFFu);
    EXPECT_EQ(language(0).caption()->text(), "DEUTSCH");
    EXPECT_EQ(language(1).caption()->text(), "FRANÇAIS");
    EXPECT_TRUE(language(0).isSelected());
    EXPECT_EQ(nav().mask()->width(), 90);
    EXPECT_TRUE(nav().help()->text().startsWith("Wünschst du die Rechnung"));
    try {
        // The fixture's menu already exists, so a second constructor call has to throw. FAIL() is
        // reached only if it returns.
        NavigationProxy second;
        FAIL() << "a second wheel was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Singleton use NavigationProxy.instance");
    }
}

// Tables the opening as start, length, value and end points, then turns each row into three timed
// checks. The total of 1.9 s comes from the last arm: it starts at 1.1 + 0.1 * 6 = 1.7 s and takes
// 0.2 s.
TEST_F(NavigationProxyTest, OpeningRunsTheTimelineAsTabled) {
    EXPECT_NEAR(nav().openingDuration(), 1.9, 1e-9);
    stage->addChild(nav().view());
    struct Step {
        // Times are in seconds from the start of the opening. The value is a function because it
        // must be read when the check runs, not when the table is built.
        double start, length;
        std::function<double()> value;
        double from, to;
    };
    auto& n = nav();
    std::vector<Step> steps{
        {0.0, 0.3, [&] { return n.cover()->alpha(); }, 0, 0.8},
        {0.2, 0.3, [&] { return n.mask()->width(); }, 90, 682},
        {0.4, 0.2, [&] { return language(0).alpha(); }, 0, 1},
        {0.5, 0.2, [&] { return language(2).rotation(); }, -100, -30},
        {0.6, 0.2, [&] { return language(1).rotation(); }, -100, -60},
        {0.8, 0.3, [&] { return n.mask()->height(); }, 682, 1372},
    };
    // The arms follow one another by 0.1 s, and each fades in while it turns from -100 to its own
    // place. Arm 2, for example, starts at 1.3 s and ends at -30 degrees.
    for (int i = 0; i < 7; ++i) {
        steps.push_back({1.1 + 0.1 * i, 0.2, [&, i] { return arm(i).alpha(); }, 0, 1});
        steps.push_back(
            {1.1 + 0.1 * i, 0.2, [&, i] { return arm(i).rotation(); }, -100, -15.0 * i});
    }
    // Sample every step just before it starts, halfway and at its end.
    std::vector<std::pair<double, std::function<void()>>> checks;
    // The checks run long after this loop has ended, so they capture k by value and look the step
    // up again in the table, which outlives them.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        checks.push_back({s.start - 0.001, [&, k] {
                              EXPECT_NEAR(steps[k].value(), steps[k].from, 1e-6) << "before " << k;
                          }});
        // Halfway, the value must have left its start and not yet reached its end. The easing
        // curve is left open: the margins of 0.001 do not pin down a middle value.
        checks.push_back({s.start + s.length / 2, [&, k] {
                              double v = steps[k].value();
                              EXPECT_GT(std::abs(v - steps[k].from), 1e-3) << "halfway " << k;
                              EXPECT_GT(std::abs(v - steps[k].to), 1e-3) << "halfway " << k;
                          }});
        // Sampled 20 ms after the end, so the final value need not be there at the exact instant
        // the step runs out.
        checks.push_back({s.start + s.length + 0.02, [&, k] {
                              EXPECT_NEAR(steps[k].value(), steps[k].to, 1e-6) << "after " << k;
                          }});
    }
    // Steps overlap: the mask starts to widen at 0.2 s while the cover fades until 0.3 s. The
    // clock only goes forward, so the checks must be in order of time before they run.
    std::sort(checks.begin(), checks.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    const double t0 = scheduler().now();
    for (auto& [at, check] : checks) {
        // The wait is worked out from t0 and the present time, not from the previous check, so
        // rounding does not add up over the many samples. The first checks lie at -0.001 s and run
        // without moving the clock.
        if (at > 0) advance(platform::Millis(t0 + at * 1000 - scheduler().now()));
        check();
    }
    EXPECT_TRUE(nav().closeButton()->visible());
    EXPECT_TRUE(nav().helpButton()->visible());
    EXPECT_EQ(nav().helpButton()->alpha(), 1);
}

// Follows one choice from the tap to the callback. The menu has to be back in its closed state at
// once, while the action itself comes a frame later.
TEST_F(NavigationProxyTest, ATapOnAnArmClosesAndHandsTheActionOverAFrameLater) {
    open();
    listenOnStage(AppEvent::SHOW_NAVIGATION);
    // Press and release within one frame: no distance, no throw.
    tap(onArm(2));
    EXPECT_EQ(nav().pressDistance(), 0);
    EXPECT_FALSE(wheelThrown());
    EXPECT_TRUE(chosen.empty()) << "the callback waits a frame";
    EXPECT_FALSE(nav().closeButton()->visible());
    EXPECT_FALSE(nav().helpButton()->visible());
    EXPECT_EQ(nav().helpButton()->alpha(), 0);
    EXPECT_EQ(nav().cover()->alpha(), 0);
    EXPECT_EQ(nav().mask()->width(), 90);
    EXPECT_EQ(arm(2).rotation(), -100);
    EXPECT_EQ(arm(2).alpha(), 0);
    EXPECT_EQ(language(0).alpha(), 0);
    // Taken before the clock moves, as the reference for the callback's frame.
    const std::uint64_t closedAt = scheduler().frameCount();
    advance(50ms);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], &ActionEnum::ENTERTAINMENT);
    EXPECT_EQ(chosenAtFrame, closedAt + 1);
    EXPECT_EQ(nav().selectedAction(), &ActionEnum::ENTERTAINMENT);
    EXPECT_TRUE(arm(2).isSelected());
    EXPECT_EQ(arm(2).background()->alpha(), 0.2);
    // Show-navi is kept for closings without an action; here the callback is the one signal.
    EXPECT_TRUE(heard.isEmpty()) << "closing with an action raises no show-navi";
    // The mark survives closing and reopening; a new choice moves it.
    stage->removeChild(nav().view());
    open();
    EXPECT_TRUE(arm(2).isSelected());
    tap(onArm(0));
    advance(50ms);
    EXPECT_FALSE(arm(2).isSelected());
    EXPECT_TRUE(arm(0).isSelected());
}

// The limit is tested on both sides. The distance is cut to a whole number: 9.9 px counts as 9 and
// chooses, where rounding would give 10 and refuse.
TEST_F(NavigationProxyTest, APressThatMovedTenPixelsDoesNotChoose) {
    struct Case {
        double moved;
        int distance;
        bool chooses;
    };
    for (const Case& c : {Case{9.9, 9, true}, Case{10, 10, false}, Case{25, 25, false}}) {
        SCOPED_TRACE(c.moved);
        chosen.clear();
        open();
        // Along the arm, away from the centre: the angle stays, so the wheel does not turn.
        const QPointF start = onArm(3, 480);
        const QPointF end = onArm(3, 480 + c.moved);
        stage->pointerMove(start);
        stage->pointerDown(start);
        stage->pointerMove(end);
        // Lets a frame pass between move and release. Without it the press would count as one
        // within a single frame, with distance 0, and the long moves would choose too.
        advance(20ms);
        stage->pointerUp(end);
        EXPECT_EQ(nav().pressDistance(), c.distance);
        advance(50ms);
        EXPECT_EQ(chosen.size(), c.chooses ? 1u : 0u);
        // A press that did not choose leaves the menu open, so it is closed by hand before the
        // next case opens it again.
        if (!c.chooses) nav().close();
        stage->removeChild(nav().view());
    }
}

// The arms lie 15 degrees apart, so moving the finger from one arm's place to the next gives a
// known turn. Whether the release throws the wheel depends on the last two samples: equal ones
// mean rest, different ones a throw.
TEST_F(NavigationProxyTest, TheWheelFollowsTheFingerAndIsThrownOnlyWhenStillTurning) {
    open();
    // These are fixed points on the stage, taken while the wheel stands at 0. They do not move
    // along when it turns.
    const QPointF a = onArm(1, 500), b = onArm(2, 500), c = onArm(3, 500);
    stage->pointerMove(a);
    stage->pointerDown(a);
    EXPECT_TRUE(nav().dragging());
    stage->pointerMove(b);
    advance(17ms);
    // The finger went 15 degrees the other way round: so did the wheel.
    EXPECT_NEAR(nav().wheel()->rotation(), -15, 1e-6);
    stage->pointerMove(c);
    advance(17ms);
    EXPECT_NEAR(nav().wheel()->rotation(), -30, 1e-6);
    // Held still for a frame: the last two samples agree, so no throw.
    advance(17ms);
    stage->pointerUp(c);
    EXPECT_FALSE(nav().dragging());
    EXPECT_FALSE(wheelThrown());
    advance(500ms);
    EXPECT_NEAR(nav().wheel()->rotation(), -30, 1e-6);
    EXPECT_TRUE(chosen.empty()) << "a drag does not choose";

    // Released while turning: thrown on, slowing, then at rest.
    stage->pointerMove(c);
    stage->pointerDown(c);
    stage->pointerMove(b);
    advance(17ms);
    stage->pointerMove(a);
    advance(17ms);
    const double released = nav().wheel()->rotation();
    // The wheel stood at -30; the way back from c over b to a turns it by twice 15 degrees, to 0.
    EXPECT_NEAR(released, 0, 1e-6);
    stage->pointerUp(a);
    EXPECT_TRUE(wheelThrown());
    advance(100ms);
    EXPECT_GT(nav().wheel()->rotation(), released) << "goes on the way it turned";
    // Long enough for the throw to run out by itself.
    advance(11000ms);
    EXPECT_FALSE(wheelThrown());
    // A press stops a throw where it is.
    nav().wheel()->setRotation(0);
    stage->pointerMove(c);
    stage->pointerDown(c);
    stage->pointerMove(a);
    advance(17ms);
    stage->pointerUp(a);
    advance(50ms);
    // Fatal on failure, because the press that follows is meant to stop a running throw.
    ASSERT_TRUE(wheelThrown());
    const double during = nav().wheel()->rotation();
    // The wheel is turned by now, so a point on the arm has to come from the arm's own
    // coordinates; a, b and c no longer lie on the arms they were taken from.
    const QPointF onTurnedArm = arm(3).localToGlobal(WheelArt::polar(500, 0));
    stage->pointerMove(onTurnedArm);
    stage->pointerDown(onTurnedArm);
    EXPECT_FALSE(wheelThrown());
    EXPECT_EQ(nav().wheel()->rotation(), during);
    stage->pointerUp(a);
}

// The angle could have piled up over many turns, and a throw is still running when the menu
// closes. Both must be gone at once, with no way back through the intermediate angles.
TEST_F(NavigationProxyTest, ClosingPutsTheWheelBackAtRotationZeroAfterAnyTurns) {
    open();
    listenOnStage(AppEvent::SHOW_NAVIGATION);
    // Many turns round the centre, then a throw.
    stage->pointerMove(onArm(0, 400));
    stage->pointerDown(onArm(0, 400));
    // 100 steps of 37 degrees make 3700, ten full turns and 100 degrees. Each step stays under
    // half a turn, so its direction is clear.
    for (int step = 1; step <= 100; ++step) {
        stage->pointerMove(corner() + WheelArt::polar(400, step * 37.0));
        advance(17ms);
    }
    stage->pointerUp(corner() + WheelArt::polar(400, 100 * 37.0));
    ASSERT_TRUE(wheelThrown());
    advance(100ms);
    // The cover lies under the whole screen: a tap on it closes without an action.
    tap({60, 760});
    EXPECT_EQ(nav().wheel()->rotation(), 0);
    EXPECT_FALSE(wheelThrown());
    // Reads the rotation again a second later: a throw that had survived the close would have
    // moved the wheel away from 0.
    advance(1000ms);
    EXPECT_EQ(nav().wheel()->rotation(), 0);
    EXPECT_EQ(heard, QStringList{AppEvent::SHOW_NAVIGATION});
    EXPECT_TRUE(chosen.empty());
}

// German is the language at the start, so the first tap changes no locale, yet listeners are told.
// The second tap shows the real change: locale, marks and texts follow without the menu closing.
TEST_F(NavigationProxyTest, ATapOnTheCurrentLanguageStillBroadcasts) {
    open();
    int changes = 0;
    L::instance().addEventListener(scope, AppEvent::LANGUAGE_CHANGED, [&](Event&) { ++changes; });
    tap(onLanguage(0));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::DE);
    tap(onLanguage(1));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::FR);
    EXPECT_TRUE(language(1).isSelected());
    EXPECT_FALSE(language(0).isSelected());
    EXPECT_EQ(arm(0).caption()->text(), "COMMANDER");
    EXPECT_TRUE(nav().help()->text().startsWith("Tu veux l'addition"));
    EXPECT_EQ(nav().view()->parent(), stage.get()) << "the menu stays open";
    EXPECT_TRUE(nav().closeButton()->visible());
    // Marking fades the background in, so its final alpha of 0.1 is there only after a wait.
    advance(400ms);
    EXPECT_NEAR(language(1).background()->alpha(), 0.1, 1e-9);
    EXPECT_EQ(language(0).background()->alpha(), 0);
    EXPECT_EQ(language(1).caption()->textColor(), language(0).caption()->textColor())
        << "marking fades the background alone";
    tap(onLanguage(2));
    EXPECT_EQ(arm(1).caption()->text(), "MEAL PRICES");
}

// The first tap cannot close at once, as it may turn out to be half of a double tap; the close
// comes 400 ms later. A second tap in time gives a reset and then a single close.
TEST_F(NavigationProxyTest, CloseButtonSingleTapClosesLaterDoubleTapResets) {
    struct Case {
        const char* name;
        std::vector<double> taps;  // ms after opening
        QStringList heard;
    };
    const std::vector<Case> cases{
        {"single", {0}, {AppEvent::SHOW_NAVIGATION}},
        {"double", {0, 200}, {AppEvent::RESET, AppEvent::SHOW_NAVIGATION}},
        // Past the double-tap interval: the first tap's close stands, the second changes nothing.
        {"slow pair", {0, 600}, {AppEvent::SHOW_NAVIGATION}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Drops the listeners of the previous case, which would otherwise write the same event
        // into the list twice.
        scope.clear();
        listenOnStage(AppEvent::SHOW_NAVIGATION);
        listenOnStage(AppEvent::RESET);
        open();
        const double t0 = scheduler().now();
        for (double at : c.taps) {
            advance(platform::Millis(t0 + at - scheduler().now()));
            // Taps only as long as nothing has been heard. In the slow pair the close is heard at
            // 400 ms, so the tap due at 600 ms is not sent.
            if (heard.isEmpty()) tap(corner());
        }
        advance(0ms);
        if (c.taps.size() == 1) {
            advance(399ms);
            EXPECT_TRUE(heard.isEmpty()) << "not before 400 ms";
            advance(2ms);
        }
        // Leaves room for a late second close, which would show as an extra entry in the list.
        advance(1000ms);
        EXPECT_EQ(heard, c.heard);
        stage->removeChild(nav().view());
    }
}

TEST_F(NavigationProxyTest, ASecondSingleTapWithinTheDelayChangesNothing) {
    // With the interval cut to 100 ms, a second tap after 250 ms is a new single tap, not a double
    // one. If it restarted the delay, the close would come at 650 ms, but it is already heard
    // after 410.
    stage->setDoubleClickInterval(100ms);
    listenOnStage(AppEvent::SHOW_NAVIGATION);
    open();
    tap(corner());
    advance(250ms);
    tap(corner());
    advance(160ms);
    EXPECT_EQ(heard, QStringList{AppEvent::SHOW_NAVIGATION}) << "closed 400 ms after the first";
}

// isIdle() acts although it reads like a question: it withdraws an open service call and clears
// the mark. The call made by the help button is the first entry, the withdrawal the second.
TEST_F(NavigationProxyTest, IdleWithTheMenuClosedWithdrawsTheCallAndUnmarks) {
    listenOnStage(AppEvent::SHOW_NAVIGATION);
    open();
    tapHelp();
    ASSERT_TRUE(nav().helpButton()->openCall());
    tap(onArm(1));
    advance(50ms);
    stage->removeChild(nav().view());
    ASSERT_EQ(nav().selectedAction(), &ActionEnum::PLATE_PRICES);
    nav().isIdle();
    EXPECT_FALSE(nav().helpButton()->openCall());
    const auto calls = serviceCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].value("OpenCall"), false);
    EXPECT_EQ(nav().selectedAction(), nullptr);
    EXPECT_TRUE(heard.isEmpty()) << "the view is not in the tree: nobody hears show-navi";
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::DE);
}

// Builds up a state that differs from the start in language, mark and service call, then
// double-taps the close button. The order is the point: call, mark and rotation are cleared before
// the event, the texts are renewed after it.
TEST_F(NavigationProxyTest, ResetMarksGermanAndRelabelsAfterTheShellHandledIt) {
    open();
    tap(onLanguage(2));
    tap(onArm(3));
    advance(50ms);
    stage->removeChild(nav().view());
    open();
    tapHelp();
    ASSERT_EQ(L::instance().locale(), &LanguageEnum::EN);
    int broadcasts = 0;
    L::instance().addEventListener(scope, AppEvent::LANGUAGE_CHANGED,
                                   [&](Event&) { ++broadcasts; });
    // What the shell does on the event: back to German without a broadcast.
    double rotationSeen = -1;
    // The starting values are the opposite of what is expected, so a listener that is not called
    // fails the test.
    bool callOpenSeen = true;
    const ActionEnum* markSeen = &ActionEnum::ORDER;
    stage->addEventListener(scope, AppEvent::RESET, [&](Event&) {
        heard << AppEvent::RESET;
        rotationSeen = nav().wheel()->rotation();
        callOpenSeen = nav().helpButton()->openCall();
        markSeen = nav().selectedAction();
        L::instance().setLocale();
    });
    listenOnStage(AppEvent::SHOW_NAVIGATION);
    tap(corner());
    advance(100ms);
    tap(corner());
    EXPECT_EQ(heard, (QStringList{AppEvent::RESET, AppEvent::SHOW_NAVIGATION}));
    EXPECT_EQ(rotationSeen, 0);
    EXPECT_FALSE(callOpenSeen) << "the call is withdrawn before the event";
    EXPECT_EQ(markSeen, nullptr);
    // No language event tells the menu of the change, so it has to read the locale again itself
    // once the listeners have run. Relabelling before the event would leave the English texts.
    EXPECT_EQ(broadcasts, 0);
    EXPECT_TRUE(language(0).isSelected());
    EXPECT_FALSE(language(2).isSelected());
    EXPECT_EQ(arm(0).caption()->text(), "BESTELLEN");
    EXPECT_EQ(nav().helpButton()->label()->text(), "SERVICE RUFEN");
    EXPECT_TRUE(nav().help()->text().startsWith("Wünschst du"));
    EXPECT_FALSE(nav().closeButton()->visible()) << "closed right after";
    const auto calls = serviceCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].value("OpenCall"), false);
    // Goes past the 400 ms of the first tap, whose delayed close must be dropped by the double
    // tap.
    advance(1000ms);
    EXPECT_EQ(heard.size(), 2) << "no close follows from the timer";
}

TEST_F(NavigationProxyTest, SelectActionButtonMarksOnlyRowsOfTheWheel) {
    nav().selectActionButton(ActionEnum::ORDER);
    EXPECT_EQ(nav().selectedAction(), &ActionEnum::ORDER);
    nav().selectActionButton(ActionEnum::LOCATIONS);
    EXPECT_EQ(nav().selectedAction(), &ActionEnum::LOCATIONS);
    EXPECT_FALSE(arm(0).isSelected());
    // This action has no arm on the wheel. Choosing it clears the old mark instead of leaving it
    // on the locations arm.
    nav().selectActionButton(ActionEnum::MY_KORVELS);
    for (const auto& button : nav().actionButtons()) EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(nav().selectedAction(), nullptr);
}

TEST_F(NavigationProxyTest, ServiceAndCloseButtonsAreHiddenWhileClosed) {
    EXPECT_FALSE(nav().helpButton()->visible());
    open();
    nav().close();
    stage->removeChild(nav().view());
    // A close within the fade-in's delay leaves the button hidden for good.
    stage->addChild(nav().view());
    // Still before the buttons begin to fade in. A fade that outlived the close would show them
    // during the second that follows.
    advance(100ms);
    nav().close();
    advance(1000ms);
    EXPECT_FALSE(nav().helpButton()->visible());
    EXPECT_FALSE(nav().closeButton()->visible());
    // The view is on the stage here, so it is the hidden button that keeps the tap from making a
    // call.
    tapHelp();
    EXPECT_TRUE(serviceCalls().empty());
}

}  // namespace
