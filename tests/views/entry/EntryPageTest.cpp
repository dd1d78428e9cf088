/*
 * Runs the entry page against HTTP, files and videos held in memory, and moves time by hand. The
 * page loads the intro's config, downloads the media it names and then shows the files of the
 * media folder in turn; if the config fails to load, it starts from what the folder already holds.
 * Tests therefore either answer the downloads or put files into the folder before opening the
 * page. The rest covers the tap gesture for the set-up page, the reload on a language change, and
 * removal of the page at different stages, after which downloads, show and videos must have come
 * to an end.
 */
#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/device/video/FakeVideoPort.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/HugePages.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "support/ContextFixture.h"
#include "views/entry/EntryPage.h"
#include "views/entry/IntroVideo.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

using namespace core;
using namespace views;
using namespace std::chrono_literals;

using platform::io::Root;

namespace {
// The start of both addresses is the staticBase set in the fixture's constructor; the page builds
// the rest, so the three have to be changed together.
const QString kIntro = "https://static.test/dorv2_landscape_assets/img_intro/config.json";
const QString kMedia = "https://static.test/dorv2_landscape_assets/img_intro/";

QByteArray picture(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}
// The same compact text is sent as the answer and expected in the stored copy, so the two can be
// compared as strings.
QString text(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
}  // namespace

// An entry page on a stage of a run with fake HTTP, files in memory and fake
// videos, branch 98 at seat 5.
class EntryPageTest : public testsupport::ContextTest {
protected:
    // Settings and server addresses are in place before a test can open a page, since the page's
    // downloads are addressed from them.
    EntryPageTest() {
        context.setSetting("staticBase", "https://static.test/");
        ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                   {"restaurant", "Probenau"},
                                                   {"seatNumber", 5},
                                                   {"prodServer", "https://main.test"},
                                                   {"devServer", "https://dev.test"}});
        // The listener sits on the stage, so it hears an action only while the page is attached
        // and its event can travel up.
        stage.addEventListener(AppEvent::ACTION_SELECTED, [this](platform::Event& e) {
            if (auto* app = dynamic_cast<AppEvent*>(&e)) selected.push_back(app->action());
        });
    }

    void open() {
        page = std::make_shared<EntryPage>();
        stage.addChild(page);
    }
    // Opened with the intro's download failing: the show starts from what
    // the media folder holds.
    void openFromTheFolder() {
        open();
        // The config request must be running here, or call gives null; open starts it.
        call(kIntro)->fail();
        advance(1ms);
    }
    // Finds running calls only, by their exact address. After an answer the same address gives
    // null, so a result should not be expected twice.
    platform::net::FakeHttpCall* call(const QString& url) {
        for (auto* c : http->running())
            if (c->request.url == url) return c;
        return nullptr;
    }
    void answerIntro(const QJsonObject& config) {
        // A failed assertion leaves this helper but not the calling test, which goes on without an
        // answer having been given.
        ASSERT_NE(call(kIntro), nullptr);
        call(kIntro)->respond(200, text(config).toUtf8());
        advance(0ms);
    }
    // Answers every download of the intro folder: pictures for pictures, some
    // bytes for videos.
    int answerMedia() {
        int n = 0;
        for (auto* c : http->running()) {
            if (!c->request.url.startsWith(kMedia)) continue;
            const bool video = c->request.url.endsWith(".mp4");
            c->respond(200, video ? QByteArray("mp4 bytes") : picture(640, 400, Qt::darkCyan));
            ++n;
        }
        advance(0ms);
        return n;
    }
    void putMedia(const QString& name, const QByteArray& bytes) {
        files->write(Root::Storage, "img_intro/" + name, bytes);
    }
    // The file name behind the slide shown.
    QString current() const {
        // Names the slide in a way that tests can compare: a video by its path, a picture by its
        // index in slides(). Videos take up indices as well, so with one video in front the first
        // picture is "picture 1". An empty text means that no slide is shown.
        auto* slide = page->currentSlide();
        if (!slide) return {};
        if (auto* video = dynamic_cast<IntroVideo*>(slide)) return video->path();
        for (std::size_t i = 0; i < page->slides().size(); ++i)
            if (page->slides()[i].get() == slide) return "picture " + QString::number(i);
        return "?";
    }
    void tap(double x) { stage.tap({x, 300}); }

    std::shared_ptr<platform::net::FakeHttpPort> http = fakes.http;
    std::shared_ptr<platform::io::MemoryFileSystem> files = fakes.files;
    std::shared_ptr<platform::device::FakeVideoPort> videos = fakes.videos;
    platform::Stage stage;
    std::shared_ptr<EntryPage> page;
    std::vector<const ActionEnum*> selected;
};

TEST_F(EntryPageTest, FirstRunFetchesTheMediaAndShowsThemInTurn) {
    open();
    ASSERT_NE(page->spinner(), nullptr);
    EXPECT_EQ(page->spinner()->x(), 640);
    EXPECT_EQ(page->spinner()->y(), 400);
    const QJsonObject config{{"lastUpdate", 5}, {"images", QJsonArray{"a.jpg", "b.jpg", "v.mp4"}}};
    answerIntro(config);
    // The first copy carries lastUpdate 0, not the server's 5. The real config replaces it after
    // the downloads, so a sync that is broken off does not leave a copy that claims to be up to
    // date.
    EXPECT_EQ(files->readText(Root::Documents, ConfigManager::PATH_INTRO_CONFIG_FILE()),
              "{\"lastUpdate\":0}")
        << "the first copy is written before any download ends";
    EXPECT_EQ(answerMedia(), 3);
    advance(1ms);
    EXPECT_EQ(files->readText(Root::Documents, ConfigManager::PATH_INTRO_CONFIG_FILE()),
              text(config));

    // Videos first, then the pictures; the show begins at the second slide.
    ASSERT_EQ(page->slides().size(), 3u);
    EXPECT_EQ(page->spinner(), nullptr);
    EXPECT_EQ(current(), "picture 1");
    auto* first = dynamic_cast<platform::Bitmap*>(page->slides()[1].get());
    ASSERT_NE(first, nullptr);
    // The download was 640 x 400; the slide holds it scaled to the full screen.
    EXPECT_EQ(first->bitmapData().width(), 1280);
    EXPECT_EQ(first->bitmapData().height(), 800);
    EXPECT_TRUE(first->smoothing());
    advance(400ms);
    EXPECT_DOUBLE_EQ(first->alpha(), 1.0) << "faded in over 0.3 s";

    advance(10000ms);
    EXPECT_EQ(current(), "picture 2");
    // 10 s for each picture. After index 2 the show wraps round to index 0, the video.
    advance(10000ms);
    EXPECT_EQ(current(), "img_intro/v.mp4");
    ASSERT_NE(videos->playing(), nullptr);
    EXPECT_EQ(videos->playing()->path(), "img_intro/v.mp4");
    // Twice a picture's time: the interval that moves pictures on does not apply to a video, whose
    // end alone brings the next slide.
    advance(20000ms);
    EXPECT_EQ(current(), "img_intro/v.mp4") << "a video stays until its end";
    videos->playing()->finish();
    advance(400ms);
    EXPECT_EQ(current(), "picture 1");
    EXPECT_EQ(page->numChildren(), 1) << "one slide on the page at a time";
}

TEST_F(EntryPageTest, TheGestureOpensTheSetUpPageOnlyFromThePageOnTheStage) {
    putMedia("a.jpg", picture(1280, 800, Qt::darkGreen));
    openFromTheFolder();
    ASSERT_EQ(current(), "picture 0");
    EXPECT_TRUE(logContains("*** ERROR fetching update time json"));

    // On a screen 1280 wide, 100 and 200 lie on the left, 640 in the middle, 900 and 1000 on the
    // right.
    for (double x : {100.0, 1000.0, 200.0, 900.0}) tap(x);  // L R L R: no match
    advance(2000ms);
    EXPECT_TRUE(selected.empty());
    for (double x : {100.0, 1000.0, 200.0, 640.0}) tap(x);  // L R L M
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], &ActionEnum::CONFIG);
    EXPECT_TRUE(logContains("*** onShowConfig: "));

    // Off the stage the page hears no taps and asks for nothing.
    advance(2000ms);
    stage.removeChild(page);
    // The clicks go straight to the page, because a tap on the stage could not reach it any more.
    // This shows that the page itself has stopped listening.
    for (double x : {100.0, 1000.0, 200.0, 640.0}) {
        platform::MouseEvent click(platform::MouseEvent::CLICK, true, {x, 300}, {x, 300});
        page->dispatchEvent(click);
    }
    EXPECT_EQ(selected.size(), 1u);
}

#ifdef __linux__
// The cross-fade walks a slide's whole picture every frame: each is held in
// huge pages, the one decoded as wide as the screen as well as one scaled.
TEST_F(EntryPageTest, EverySlidesPictureLiesInHugePagesWhateverItsWidth) {
    // One picture already has the size of the screen and one must be scaled up, so both ways to a
    // slide's picture are covered.
    putMedia("a.jpg", picture(1280, 800, Qt::darkGreen));
    putMedia("b.jpg", picture(640, 400, Qt::darkBlue));
    openFromTheFolder();
    ASSERT_EQ(page->slides().size(), 2u);
    for (const auto& slide : page->slides()) {
        auto* bitmap = dynamic_cast<platform::Bitmap*>(slide.get());
        ASSERT_NE(bitmap, nullptr);
        const QImage& shown = bitmap->bitmapData();
        EXPECT_EQ(shown.size(), QSize(1280, 800)) << bitmap->name().toStdString();
        // The remainder is 0 when the pixels start exactly on a huge page boundary. constBits
        // reads the address without detaching; a detached copy would lie elsewhere and say nothing
        // about the picture on show.
        EXPECT_EQ(quintptr(shown.constBits()) % platform::HugePages::kPage, 0u)
            << bitmap->name().toStdString();
    }
}
#endif

TEST_F(EntryPageTest, RemovalDuringTheSyncStopsEverything) {
    struct Case {
        const char* name;
        bool answerFirst;  // removed while the media download, else while the config loads
    };
    for (const Case c : {Case{"config", false}, Case{"downloads", true}}) {
        SCOPED_TRACE(c.name);
        // Both rounds share the files and the HTTP fake, so each begins without a stored copy and
        // without earlier calls.
        files->remove(Root::Documents, ConfigManager::PATH_INTRO_CONFIG_FILE());
        http->clear();
        open();
        const QJsonObject config{{"lastUpdate", 9}, {"images", QJsonArray{"a.jpg"}}};
        if (c.answerFirst) answerIntro(config);
        stage.removeChild(page);
        // Here the answer arrives after the removal. The page must not act on it, which is why no
        // copy of the config is written at all.
        if (!c.answerFirst) answerIntro(config);
        answerMedia();
        advance(30000ms);
        EXPECT_TRUE(page->slides().empty());
        // No show was ever made, unlike in the next test, where one exists and has to be stopped.
        EXPECT_EQ(page->show(), nullptr);
        const auto copy = files->readText(Root::Documents, ConfigManager::PATH_INTRO_CONFIG_FILE());
        if (c.answerFirst)
            EXPECT_EQ(copy, "{\"lastUpdate\":0}") << "the copy is not replaced";
        else
            EXPECT_FALSE(copy.has_value());
    }
}

TEST_F(EntryPageTest, RemovalStopsTheShowAndDisposesOfTheVideos) {
    putMedia("v.mp4", "x");
    putMedia("w.mp4", "y");
    openFromTheFolder();
    // The two videos are slides 0 and 1, and the show begins at the second.
    ASSERT_EQ(current(), "img_intro/w.mp4");
    // Both videos exist from the start, not just the one on show, so the removal has to dispose of
    // the hidden one too.
    ASSERT_EQ(videos->live().size(), 2u);
    stage.removeChild(page);
    EXPECT_EQ(videos->live().size(), 0u) << "every video is disposed of";
    advance(120000ms);
    // The test still holds the page, so its show can be asked after the removal; 120 s would have
    // given a running timer many chances to act.
    EXPECT_FALSE(page->show()->timerRunning());
}

TEST_F(EntryPageTest, AnEmptyFolderKeepsTheSpinnerWhichAloneTakesTaps) {
    open();
    call(kIntro)->fail();
    advance(60000ms);
    EXPECT_NE(page->spinner(), nullptr);
    EXPECT_TRUE(page->slides().empty());

    // Away from the spinner a tap finds nothing of the page.
    context.clearLog();
    // Taps at x 100 and y 300, so a tap that was received would put "100 300" into the log.
    tap(100);
    EXPECT_FALSE(logContains("100 300"));
    // On its ring (radius 14 around the screen centre): L, R, L, M.
    for (QPointF p : {QPointF(626, 400), QPointF(654, 400), QPointF(626, 400), QPointF(640, 386)})
        stage.tap(p);
    EXPECT_TRUE(logContains("626 400"));
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], &ActionEnum::CONFIG);
}

TEST_F(EntryPageTest, ALanguageChangeReloadsTheMasterDataBehindABarAndTheShowGoesOn) {
    putMedia("a.jpg", picture(1280, 800, Qt::darkGreen));
    putMedia("b.jpg", picture(1280, 800, Qt::darkBlue));
    openFromTheFolder();
    // Counted before the change, so that the bar shows as one child more and its removal as a
    // return to this number.
    const int before = stage.numChildren();
    L::instance().dispatchChangeEvent();
    EXPECT_EQ(stage.numChildren(), before + 1) << "the bar lies on top of the stage";
    const auto masterDataCall = [this]() -> platform::net::FakeHttpCall* {
        for (auto* c : http->running())
            if (c->request.url.contains("/api/MasterData")) return c;
        return nullptr;
    };
    // The fade-in takes 1 s: at 999 ms nothing has been asked for, at 1019 ms the request is out.
    advance(999ms);
    EXPECT_EQ(masterDataCall(), nullptr) << "the fetch waits for the bar's fade-in";
    advance(20ms);
    auto* masterData = masterDataCall();
    ASSERT_NE(masterData, nullptr);
    masterData->respond(200, "{}");
    // 250 ms lies within the 0.3 s fade-out, and the 100 ms after it lead past its end.
    advance(250ms);
    EXPECT_EQ(stage.numChildren(), before + 1) << "the bar fades out over 0.3 s";
    advance(100ms);
    EXPECT_EQ(stage.numChildren(), before);
    advance(10000ms);
    // The show began at picture 1. About 11.4 s have passed in all, enough for one change after 10
    // s, which wraps round to picture 0; a show stopped by the reload would still be at 1.
    EXPECT_EQ(current(), "picture 0") << "the show went on";
}
