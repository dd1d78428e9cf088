/*
 * Runs the small widgets on a real Stage against the fixture's clock, an in-memory file system and
 * a fake HTTP port, so that frames, fades and downloads move only when a test says so. The first
 * tests cover loading bars, notices and the spacer, which need no pictures. The picture box tests
 * then follow an Asset from its record to the screen: init looks for the file in storage, a
 * missing one is requested over HTTP, and the picture appears a frame later. Those boxes share one
 * AssetManager, so removing one can affect the others.
 */
#include "core/ConfigManager.h"
#include "data/AssetManager.h"
#include "data/models/vo/Asset.h"
#include "platform/display/Stage.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "views/components/HeaderItem.h"
#include "views/components/lists/ListEmpty.h"
#include "views/components/lists/Spacer.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/MainLoadingBar.h"
#include "views/components/loading/NoContent.h"

#include "support/ContextFixture.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"

#include <QCoreApplication>

using namespace platform;
using namespace data;
using namespace views;
using namespace std::chrono_literals;

using platform::io::Root;

namespace {

class WidgetsTest : public testsupport::ContextTest {
protected:
    // The stage is emptied first, while the singles still exist: a box that leaves the stage can
    // cancel downloads at AssetManager, as a test below shows. Dropping the singles first would
    // leave that step without its manager.
    ~WidgetsTest() override {
        stage.removeChildren();
        context.dropSingles();
    }
    // The bytes are PNG even where a test stores them under a .jpg name; the pictures still show,
    // so the name's ending does not decide how they are decoded.
    static QByteArray png(int w, int h) { return testsupport::pngBytes(w, h); }

    Stage stage;
    // The same objects that the fixture holds in fakes, so a test sees the requests and files of
    // the code under test and can answer or prepare them.
    std::shared_ptr<net::FakeHttpPort> http = fakes.http;
    std::shared_ptr<io::MemoryFileSystem> files = fakes.files;
};

TEST_F(WidgetsTest, TheLoadingBarKeepsWhatItsFlagsAskFor) {
    struct Case {
        bool fullScreen;
        const char* text;
        bool small;
    };
    const Case cases[] = {{false, nullptr, false},
                          {false, nullptr, true},
                          {true, nullptr, false},
                          {true, "PRODUKTE", false},
                          {true, "X", true}};
    for (const Case& c : cases) {
        LoadingBar bar(c.fullScreen, c.text ? QString(c.text) : QString(), c.small);
        // Names the case in a failure by its three flags, with "-" for no text: {true, "PRODUKTE",
        // false} reads "1PRODUKTE0" and {false, nullptr, true} reads "0-1".
        const std::string label =
            std::to_string(c.fullScreen) + (c.text ? c.text : "-") + std::to_string(c.small);
        // Exactly one of the two spinners is there in each case; the small flag picks which,
        // whether or not the bar is full-screen.
        EXPECT_EQ(bool(bar.getChildByName("mcLoadingAniSmall")), c.small) << label;
        EXPECT_EQ(bool(bar.getChildByName("mcLoadingAni")), !c.small) << label;
        EXPECT_EQ(bool(bar.getChildByName("mcFullScreenCover")), c.fullScreen) << label;
        EXPECT_EQ(bool(bar.getChildByName("tfProgress")), c.fullScreen) << label;
        auto info = bar.getChildByName("mcLoadingInfo");
        EXPECT_EQ(bool(info), c.fullScreen) << label;
        // Without the full-screen cover the spinner stays at the bar's own origin, so whoever adds
        // the bar decides where it stands.
        if (!c.fullScreen) {
            EXPECT_EQ(bar.spinner()->x(), 0) << label;
            EXPECT_EQ(bar.spinner()->y(), 0) << label;
            // Needed before the lines below: this bar has neither tfProgress nor the info box, and
            // they use both without a null check.
            continue;
        }
        // The progress field is there from the start but fully transparent, unlike the info box,
        // which is switched by visible().
        EXPECT_DOUBLE_EQ(bar.getChildByName("tfProgress")->alpha(), 0) << label;
        EXPECT_EQ(info->visible(), c.text != nullptr) << label;
        if (c.text) {
            EXPECT_DOUBLE_EQ(info->y(), LoadingBar::INFO_BOX_Y_POS_WITH_TEXT) << label;
            EXPECT_EQ(bar.tfInfo()->text(), c.text) << label;
        }
    }
}

TEST_F(WidgetsTest, ASpinnerTurnsOnceIn2sWhileOnTheStageAndAgainWhenShownAgain) {
    auto bar = std::make_shared<LoadingBar>(true);
    // Being built is not enough: the turning starts when the bar comes onto the stage and stops
    // when it leaves.
    EXPECT_FALSE(bar->turning());
    stage.addChild(bar);
    EXPECT_TRUE(bar->turning());
    advance(500ms);
    // One turn in 2 s is 180 degrees a second, so 500 ms make 90. The tolerance of 6 degrees is
    // about 33 ms of turning, room for the frame steps.
    EXPECT_NEAR(bar->spinner()->rotation(), 90, 6);
    stage.removeChild(bar.get());
    EXPECT_FALSE(bar->turning());
    const double stopped = bar->spinner()->rotation();
    advance(700ms);
    EXPECT_DOUBLE_EQ(bar->spinner()->rotation(), stopped);
    stage.addChild(bar);
    EXPECT_TRUE(bar->turning());
    advance(1000ms);
    // It goes on from the angle where it stopped; a restart from 0 would miss the 180. The
    // absolute value covers an angle that wraps: from 90, half a turn ends at 270 or at -90, and
    // both differ by 180.
    EXPECT_NEAR(std::abs(bar->spinner()->rotation() - stopped), 180, 6);
}

TEST_F(WidgetsTest, TheStartUpScreenShowsTheVersionAndItsKeptInfoText) {
    // Set before the screen is built, as its version text is read straight after construction.
    QCoreApplication::setApplicationVersion("2.0.0");
    auto bar = std::make_shared<MainLoadingBar>();
    EXPECT_TRUE(bar->tfAppVersion()->text().startsWith("DORV v.2.0.0\n"));
    bar->setInfoText("PRODUKTE");
    // Writes to the field past setInfoText, so the bar still keeps "PRODUKTE" and puts it back
    // when it comes onto the stage.
    bar->tfInfo()->setText("BILDER 40%");
    stage.addChild(bar);
    EXPECT_EQ(bar->tfInfo()->text(), "PRODUKTE");
    EXPECT_TRUE(bar->turning());
}

TEST_F(WidgetsTest, TheEmptyListNoticeGrowsWithItsTextAndStaysCentred) {
    ListEmpty notice;
    EXPECT_DOUBLE_EQ(notice.x(), 615);
    notice.init("Kurz");
    const double shortHeight = notice.height();
    // Centred in a height of 800: a notice 100 high would stand at y 350.
    EXPECT_DOUBLE_EQ(notice.y(), (800 - shortHeight) / 2);
    // init is called again on the same notice, so it has to replace the first text and measure
    // itself anew, not add to what is there.
    notice.init(QString("Ein langer Hinweis, der über mehrere Zeilen läuft. ").repeated(6));
    EXPECT_GT(notice.height(), shortHeight + 40);
    EXPECT_DOUBLE_EQ(notice.y(), (800 - notice.height()) / 2);
    // The background ends 20 px below the text, for any length of it.
    EXPECT_DOUBLE_EQ(notice.mcBackground()->height(),
                     notice.tfText()->y() + notice.tfText()->height() + 20);
}

TEST_F(WidgetsTest, TheNoContentNoticeGrowsWithItsTextAndFadesInUntilRemoved) {
    auto shortNotice = std::make_shared<NoContent>("Ladefehler");
    auto longNotice =
        std::make_shared<NoContent>(QString("Ladefehler - Probiere es noch einmal. ").repeated(5));
    EXPECT_NEAR(shortNotice->width(), NoContent::WIDTH, 2);  // with its outline
    EXPECT_GT(longNotice->height(), shortNotice->height() + 40);
    for (const auto& notice : {shortNotice, longNotice}) {
        const auto& text = notice->tfMessage();
        // The box ends a margin below the text.
        EXPECT_GT(notice->height(), text->y() + text->height());
        EXPECT_LT(notice->height(), text->y() + text->height() + 50);
    }

    stage.addChild(shortNotice);
    shortNotice->fadeIn();
    EXPECT_DOUBLE_EQ(shortNotice->alpha(), 0);
    advance(250ms);
    // Quadratic ease-out: more than half-way at half the time.
    EXPECT_GT(shortNotice->alpha(), 0.6);
    EXPECT_LT(shortNotice->alpha(), 1);
    advance(300ms);
    EXPECT_DOUBLE_EQ(shortNotice->alpha(), 1);

    stage.addChild(longNotice);
    longNotice->fadeIn();
    advance(100ms);
    // Taken at 100 of 500 ms, about 0.36 on that curve. A fade that ran on after the removal would
    // reach 1 in the second that follows.
    const double at = longNotice->alpha();
    stage.removeChild(longNotice.get());
    advance(1000ms);
    EXPECT_DOUBLE_EQ(longNotice->alpha(), at);
}

TEST_F(WidgetsTest, TheSpacerTakesTheScreenWidthAndKeepsItsPictureBottomRight) {
    Spacer spacer;
    spacer.resize(1044);
    EXPECT_DOUBLE_EQ(spacer.mcBackground()->height(), 1044);
    EXPECT_DOUBLE_EQ(spacer.mcBackground()->width(), 1280);
    QImage pic(200, 100, QImage::Format_RGB32);
    spacer.setBottomImage(pic);
    // The picture's corner is the screen's size less the picture's: 1280 - 200 = 1080 across and
    // 1044 - 100 = 944 down.
    EXPECT_DOUBLE_EQ(spacer.picture()->x(), 1080);
    EXPECT_DOUBLE_EQ(spacer.picture()->y(), 944);
    // The second argument is a width in place of the screen's 1280. The picture set earlier moves
    // along: 600 - 200 = 400 and 300 - 100 = 200.
    spacer.resize(300, 600);
    EXPECT_DOUBLE_EQ(spacer.picture()->x(), 400);
    EXPECT_DOUBLE_EQ(spacer.picture()->y(), 200);
}

class PictureBoxTest : public WidgetsTest {
protected:
    // Adds the box to the stage and then calls init, which starts the loading: for a file not in
    // storage the request is already out when this returns.
    std::shared_ptr<HeaderItem> box(const QString& file, const QString& url = "https://m/x") {
        auto record = std::make_shared<Asset>("id-" + file, url, file);
        records.push_back(record);
        auto item = std::make_shared<HeaderItem>(record);
        stage.addChild(item);
        item->init(309, 173);
        return item;
    }
    std::vector<std::shared_ptr<Asset>> records;
};

TEST_F(PictureBoxTest, ACachedPictureShowsAfterOneFrameWithoutASpinner) {
    files->write(Root::Storage, "a.jpg", png(309, 173));
    auto item = box("a.jpg");
    // The state between init and the next frame: no spinner, as nothing is fetched, and no picture
    // yet.
    EXPECT_FALSE(item->waiting());
    EXPECT_FALSE(item->picture());
    advance(40ms);
    ASSERT_TRUE(item->picture());
    EXPECT_EQ(item->picture()->bitmapData().width(), 309);
    EXPECT_EQ(http->count(), 0u);
    EXPECT_FALSE(item->mouseEnabled());
}

TEST_F(PictureBoxTest, AMissingPictureIsFetchedBehindASmallSpinner) {
    auto item = box("b.jpg");
    EXPECT_TRUE(item->waiting());
    // ASSERT, because last() on the next line needs a request to answer.
    ASSERT_EQ(http->count(), 1u);
    http->last().respond(200, png(309, 173));
    advance(40ms);
    EXPECT_FALSE(item->waiting());
    EXPECT_TRUE(item->picture());
    // The download is stored under the record's file name, where the next box for it finds it
    // without a request.
    EXPECT_TRUE(files->exists(Root::Storage, "b.jpg"));
}

TEST_F(PictureBoxTest, BadOrMissingPicturesEndInThePlaceholderOrTheGreyBox) {
    files->write(Root::Storage, "broken.jpg", "not a picture");
    auto broken = box("broken.jpg");
    auto none = box("", "");
    advance(40ms);
    EXPECT_TRUE(broken->showsPlaceholder());
    EXPECT_FALSE(files->exists(Root::Storage, "broken.jpg"));  // fetched again next time
    EXPECT_TRUE(none->showsPlaceholder());
    // A failed download ends differently from a broken file: neither picture nor placeholder, only
    // the box with its spinner gone.
    auto failed = box("gone.jpg");
    http->last().respond(404);
    advance(40ms);
    EXPECT_FALSE(failed->waiting());
    EXPECT_FALSE(failed->picture());
    EXPECT_FALSE(failed->showsPlaceholder());
}

TEST_F(PictureBoxTest, ItsLinesAreOfTheViewsAreaWhichTheRulesSwitchOnStderr) {
    context.setLogToStderr(true);
    // Qt applies the rules from top to bottom and the last match counts, so in the third case the
    // views area stays on although the wildcard before it switches it off.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"dorv.views.debug=false", false},
        {"dorv.*.debug=false\ndorv.views.debug=true", true},
    };
    for (const auto& [ruleText, onStderr] : cases) {
        SCOPED_TRACE(ruleText);
        testsupport::LogRules rules(ruleText);
        testsupport::StderrCapture err;
        // Each case logs the same line, so one left from the case before would satisfy the check
        // below.
        context.clearLog();
        // Written again in each case, as the box deletes a file that does not decode.
        files->write(Root::Storage, "broken.jpg", "not a picture");
        box("broken.jpg");
        advance(40ms);
        const QString line = "*** picture does not decode, deleted: broken.jpg";
        // The context's own log has the line in each case; the rules decide only about stderr.
        EXPECT_TRUE(context.logLines().contains(line));
        EXPECT_EQ(err.text().contains(line + '\n'), onStderr);
    }
}

TEST_F(PictureBoxTest, RemovingOneBoxWhileTheCacheLoadsCancelsEveryWaitingDownload) {
    auto one = box("one.jpg");
    auto two = box("two.jpg");
    ASSERT_EQ(http->running().size(), 2u);
    // The box is still waiting when it leaves, and that stops the whole loading, the download for
    // the other box included.
    stage.removeChild(one.get());
    EXPECT_FALSE(AssetManager::instance().loading());
    EXPECT_TRUE(http->running().empty());
    advance(1000ms);
    // two keeps its spinner and does not ask again by itself, even after a second.
    EXPECT_TRUE(two->waiting());  // its picture comes with the next build
}

TEST_F(PictureBoxTest, RemovingABoxThatShowsItsPictureLeavesTheOthersLoading) {
    files->write(Root::Storage, "a.jpg", png(309, 173));
    auto shown = box("a.jpg");
    advance(40ms);
    ASSERT_TRUE(shown->picture());
    auto waiting = box("w.jpg");
    ASSERT_TRUE(AssetManager::instance().loading());
    // This box already has its picture, so its removal leaves the loading alone, unlike in the
    // test before.
    stage.removeChild(shown.get());
    EXPECT_TRUE(AssetManager::instance().loading());
    http->last().respond(200, png(309, 173));
    advance(40ms);
    EXPECT_TRUE(waiting->picture());
}

TEST_F(PictureBoxTest, AnUpdateShowsANewPictureOverTheOldOneOnlyWhenItsNameChanged) {
    files->write(Root::Storage, "a.jpg", png(309, 173));
    files->write(Root::Storage, "b.jpg", png(100, 50));
    auto record = std::make_shared<Asset>("id", "https://m/a", "a.jpg");
    auto item = std::make_shared<HeaderItem>(record);
    stage.addChild(item);
    item->init(309, 173);
    advance(40ms);
    const int children = item->numChildren();
    // The record still names a.jpg, so update adds nothing and the count of children stays.
    item->update();
    advance(40ms);
    EXPECT_EQ(item->numChildren(), children);
    *record = Asset("id", "https://m/b", "b.jpg");
    // The record was overwritten in place, so the item sees the new values through the pointer it
    // was built with.
    item->update();
    advance(40ms);
    // One more child and not the same number: the old picture stays underneath and the new one
    // lies over it. The width of 100 tells that it is b.jpg's.
    EXPECT_EQ(item->numChildren(), children + 1);
    EXPECT_EQ(item->picture()->bitmapData().width(), 100);
}

}  // namespace
