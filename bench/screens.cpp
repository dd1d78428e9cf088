// The kiosk's screens that move, built as the kiosk builds them: the shell's
// Main on virtual time, its ports answered from the stand-in back-end's sample
// data and the media service's drawn pictures (each drawn once in the run, as
// a back-end serves files made before), driven by taps and drags. Each
// case plays one animation frame by frame. Every frame is painted through the
// frame renderer, as the window paints it, and plainly (every shape, picture
// and text rasterised again, nothing kept); the case reports the median and the
// 95th percentile of both and `ratio`, the renderer's 95th percentile over the
// plain paint's. Run it on one core:
//   taskset -c 2 build/bench/bench_screens
//
// wheel:      the wheel opening, its arms turning, over a products grid
// thrown:     a products grid thrown upwards until it rests
// fade:       the entry page's cross-fade from one intro picture to the next,
//             three times; every pixel changes, so it is also timed against a
//             plain copy of a whole picture into a frame (`memcpy_ratio`)
// detail:     the product detail opening over the grid
// games:      the games list thrown
// pong:       a rally of super pong, the finger following the ball
// maki:       catch the maki's third level, every maki falling into the bowl
// nut:        crack the nut's show sequence on its largest grid
// cube:       a level of the cube being built, and the cube rolling over it
// tictactoe:  the glow of the line the guest has won
// plates:     the plate list thrown
// locations:  the locations list thrown
// accordion:  the favourites' accordion opening a section
// highscores: the high-score list of a game fading in
// startup:    the loading screen's spinner over the start-up
// language:   the reload cover of a language switch
#include "support/FrameClock.h"

#include "backend/MediaPainter.h"
#include "backend/Store.h"
#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "games/EntertainmentPage.h"
#include "games/GameEnum.h"
#include "games/GamePage.h"
#include "games/HighScorePage.h"
#include "games/catchthemaki/ctm_gameset.h"
#include "games/catchthemaki/ctm_maki.h"
#include "games/components/GameItem.h"
#include "games/crackthenut/cn_gameset.h"
#include "games/crackthenut/cn_square.h"
#include "games/cube/CubeLevelReader.h"
#include "games/cube/CubeLevelSolver.h"
#include "games/cube/cu_gameData.h"
#include "games/cube/cu_gameset.h"
#include "games/cube/cu_steuerung.h"
#include "games/cube/myBlock.h"
#include "games/cube/selectLevelMc.h"
#include "games/superpong/sp_gameset.h"
#include "games/superpong/sp_maincontainer.h"
#include "games/tictactoe/ttt_gameset.h"
#include "games/tictactoe/ttt_tileManager.h"
#include "platform/device/alert/StageAlertPort.h"
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/render/FrameRenderer.h"
#include "platform/display/render/Renderer.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "shell/Main.h"
#include "support/SeatSettings.h"
#include "support/SourceTree.h"
#include "views/components/favorites/AccordionSectionHeader.h"
#include "views/components/lists/LocationItem.h"
#include "views/components/lists/PlateItem.h"
#include "views/components/order/CategoryItem.h"
#include "views/components/order/ProductDetail.h"
#include "views/components/order/ProductItem.h"
#include "views/components/wheel/MenuButton.h"
#include "views/components/wheel/WheelArt.h"
#include "views/entry/IntroShow.h"
#include "views/proxies/NavigationProxy.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace views;
using namespace games;
using namespace shell;
using namespace std::chrono_literals;

namespace {

QString dataDir() {
    return testsupport::sourceDir() + "/tools/backend/data";
}

QByteArray compact(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

constexpr int kRest = 30;

// The first visible object of type T in the tree, depth first.
template <class T>
T* first(const DisplayObject& o) {
    if (!o.visible()) return nullptr;
    if (auto* t = dynamic_cast<const T*>(&o)) return const_cast<T*>(t);
    T* found = nullptr;
    o.forEachChild([&](const DisplayObject& c) {
        if (!found) found = first<T>(c);
    });
    return found;
}

// The kiosk at a seat of branch 98, polling (no hub), with two intro pictures.
class Kiosk {
public:
    // `start`: the start-up runs to its end (else startUp() begins it).
    explicit Kiosk(bool start = true) {
        context.setLogToStderr(false);
        context.random().seed(7);
        QString error;
        if (!store.load(dataDir(), context.scheduler().wallNow(), &error))
            qFatal("no sample data: %s", qPrintable(error));
        context.setSetting("staticBase", "https://static.test/");
        context.setSetting("mediaBase", "https://media.test/");
        context.setSetting("probeUrl", "http://probe.test/");
        context.setSetting("prodServerApi1", "https://api1.test");
        fakes.install(context);
        files->setPermission(io::Permission::Granted);
        files->write(io::Root::Documents, ConfigManager::PATH_CONFIG_FILE(),
                     compact(testsupport::seatSettings()));
        PortSet{.alerts = std::make_shared<device::StageAlertPort>(*stage),
                .extensions = std::make_shared<device::DesktopExtensionPort>(true)}
            .install(context);
        if (!start) return;
        startUp();
        run(30000ms);
        if (!main->started()) qFatal("the kiosk did not start");
    }
    ~Kiosk() {
        stage->removeChildren();
        main.reset();
    }

    void startUp() { main = Main::create(*stage); }

    // Moves time on, frame by frame, answering the back-end as it goes.
    void run(Millis span) {
        for (double end = now() + span.count(); now() < end;) frame();
    }
    void frame() {
        context.scheduler().advance(1000ms / 60.0);
        serve();
    }
    double now() { return context.scheduler().now(); }

    void tap(QPointF p) {
        stage->pointerMove(p);
        stage->pointerDown(p);
        frame();
        stage->pointerUp(p);
    }
    // A tap within one frame, as a quick finger makes it.
    void quickTap(QPointF p) { stage->tap(p); }
    void tapCentre(const DisplayObject& o) { tap(o.getBounds(stage.get()).center()); }
    // The centre of the object of type T shown first in reading order: the
    // top row's leftmost.
    template <class T>
    std::optional<QPointF> centreOf() const {
        std::optional<QRectF> found;
        find<T>(*stage, found);
        if (!found) return std::nullopt;
        return found->center();
    }
    template <class T>
    T& the() const {
        T* t = first<T>(*stage);
        if (!t) qFatal("not on the stage: %s", typeid(T).name());
        return *t;
    }

    // Plays the animation that `step` drives, frame by frame, each painted
    // both ways, until `done` says so (without it, until it has rested for
    // half a second) or `frames` passed; the frames at rest, which repaint
    // nothing, do not count.
    void measure(benchmark::State& state, int frames, const std::function<void()>& step,
                 const std::function<bool()>& done = {}) {
        bench::FrameClock clock;
        play(state, clock, frames, step, done);
        clock.reportPercentiles(state);
    }
    // The same, the frames counted into `clock`; `reference`, when given, is
    // timed each frame beside them.
    void play(benchmark::State& state, bench::FrameClock& clock, int frames,
              const std::function<void()>& step, const std::function<bool()>& done = {},
              const std::function<void()>& reference = {}) {
        const QSize size(stage->stageWidth(), stage->stageHeight());
        // The renderer's first paint, and the reference's beside it.
        renderer.render(*stage, size, QTransform());
        if (reference) reference();
        for (int i = 0, resting = 0; i < frames && (done ? !done() : resting < kRest); ++i) {
            step();
            QRegion repainted;
            const double rendered = bench::FrameClock::time(
                [&] { repainted = renderer.render(*stage, size, QTransform()); });
            resting = repainted.isEmpty() ? resting + 1 : 0;
            const double naive = bench::FrameClock::time([&] {
                QPainter p(&plain);
                Renderer::setHints(p);
                Renderer::paintStage(p, *stage, QTransform(), Renderer::Painting::Direct);
            });
            const double referred =
                reference && resting == 0 ? bench::FrameClock::time(reference) : 0;
            if (std::getenv("DORV_BENCH_FRAMES")) {
                const QRect b = repainted.boundingRect();
                std::fprintf(stderr,
                             "frame %d %.3f ms (plain %.3f, reference %.3f) %d rects %d,%d %dx%d\n",
                             i, rendered, naive, referred, int(repainted.rectCount()), b.x(), b.y(),
                             b.width(), b.height());
            }
            if (resting > 0) continue;
            clock.add(state, rendered, naive);
            if (reference) clock.addReference(referred);
        }
    }
    // Runs frames until `ready`, at most `max`; false when it never was.
    bool runUntil(const std::function<bool()>& ready, Millis max) {
        for (double end = now() + max.count(); now() < end && !ready();) frame();
        return ready();
    }
    void require(const std::function<bool()>& ready, Millis max, const char* what) {
        if (!runUntil(ready, max)) qFatal("never came: %s", what);
    }

    Context context{std::make_unique<Scheduler>(Scheduler::Clock::Virtual)};
    FakePorts fakes;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Main> main;

private:
    template <class T>
    static void find(const DisplayObject& o, std::optional<QRectF>& found) {
        if (!o.visible()) return;
        if (dynamic_cast<const T*>(&o)) {
            const QRectF r = o.getBounds() & QRectF(0, 0, 1280, 800);
            auto before = [](const QRectF& a, const QRectF& b) {
                return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
            };
            if (!r.isEmpty() && (!found || before(r, *found))) found = r;
            return;
        }
        o.forEachChild([&](const DisplayObject& c) { find<T>(c, found); });
    }

    void serve() {
        const auto& calls = http->calls();
        for (; _served < calls.size(); ++_served)
            if (calls[_served]->running()) answer(*calls[_served]);
    }

    void answer(net::FakeHttpCall& call) {
        const QUrl url(call.request.url);
        const QString path = url.path();
        const QString host = url.host();
        if (host == "probe.test") return call.respond(200, "ok");
        if (host == "media.test") {
            const auto spec = store.picture(path.section('/', -1));
            const int width = QUrlQuery(url).queryItemValue("width").toInt();
            if (!spec) return call.respond(404);
            const QByteArray picture = made(call.request.url, [&] {
                return backend::MediaPainter::jpeg(backend::MediaPainter::draw(*spec, width), 80);
            });
            return call.respond(200, picture);
        }
        if (host == "static.test") {
            if (path.endsWith("signal.json")) return call.respond(200, R"({"signal":false})");
            if (path.endsWith("img_intro/config.json"))
                return call.respond(
                    200, compact(QJsonObject{
                             {"lastUpdate", 20270101},
                             {"images", QJsonArray{"intro-welcome.jpg", "intro-belt.jpg"}}}));
            if (path.contains("img_intro/")) {
                const auto spec = store.introPicture(path.section('/', -1));
                if (!spec) return call.respond(404);
                const QByteArray picture = made(call.request.url, [&] {
                    return backend::MediaPainter::jpeg(backend::MediaPainter::draw(*spec, 1280),
                                                       85);
                });
                return call.respond(200, picture);
            }
            QFile file(dataDir() + "/static" + path);
            return file.open(QIODevice::ReadOnly) ? call.respond(200, file.readAll())
                                                  : call.respond(404);
        }
        if (path == "/api/MasterData")
            return call.respond(
                200, made(call.request.url, [&] { return compact(store.masterData({})); }));
        if (path.startsWith("/api/Games/Highscore/"))
            return call.respond(200,
                                QJsonDocument(store.highScores(path.section('/', -2, -2).toInt(),
                                                               path.section('/', -1).toInt(), 10))
                                    .toJson(QJsonDocument::Compact));
        call.respond(200, "{}");
    }

    // An answer of the back-end (a picture, the master data), made once in
    // the run for every kiosk: a real back-end serves files drawn and data
    // gathered long before, on another machine. Made here between two
    // frames, its painting, encoding or gathering would leave the kiosk's
    // next frame to run on caches that only the stand-in made cold.
    static QByteArray made(const QString& url, const std::function<QByteArray()>& make) {
        static std::unordered_map<QString, QByteArray> answers;
        auto it = answers.find(url);
        if (it == answers.end()) it = answers.emplace(url, make()).first;
        return it->second;
    }

    backend::Store store;
    std::shared_ptr<net::FakeHttpPort> http = fakes.http;
    std::shared_ptr<io::MemoryFileSystem> files = fakes.files;
    std::size_t _served = 0;
    FrameRenderer renderer;
    QImage plain{1280, 800, QImage::Format_ARGB32_Premultiplied};
};

// A finger laid on (x, y), dragged up quickly and let go: one step a frame.
std::function<void()> throwUp(Kiosk& kiosk, QPointF at) {
    kiosk.stage->pointerMove(at);
    kiosk.stage->pointerDown(at);
    auto moves = std::make_shared<int>(0);
    return [&kiosk, at, moves] {
        kiosk.frame();
        if (*moves < 5) kiosk.stage->pointerMove(at - QPointF(0, 60.0 * ++*moves));
        if (*moves == 5 && kiosk.stage->pointerIsDown())
            kiosk.stage->pointerUp(at - QPointF(0, 300));
    };
}

// The order menu's first category with products, its grid laid out.
void openGrid(Kiosk& kiosk) {
    kiosk.main->actionSelected(ActionEnum::ORDER);
    kiosk.run(1500ms);
    for (int level = 0; level < 2 && !kiosk.centreOf<ProductItem>(); ++level) {
        if (auto tile = kiosk.centreOf<CategoryItem>()) kiosk.tap(*tile);
        kiosk.run(1500ms);
    }
    if (!kiosk.centreOf<ProductItem>()) qFatal("no products grid");
}

// The page of `action`, its content loaded.
void openPage(Kiosk& kiosk, const ActionEnum& action) {
    kiosk.main->actionSelected(action);
    kiosk.run(2000ms);
}

// The game page of `row` from the games list, the game started with Start
// unless `start` is off.
GamePage& openGame(Kiosk& kiosk, const GameEnum& row, bool start = true) {
    openPage(kiosk, ActionEnum::ENTERTAINMENT);
    auto& list = kiosk.the<EntertainmentPage>();
    for (const auto& tile : list.tiles()) {
        if (&tile->row() != &row) continue;
        // A tile below the screen's edge is dragged up into view first, slowly.
        const double below = tile->getBounds(kiosk.stage.get()).center().y() - 600;
        if (below > 0) {
            kiosk.stage->pointerMove({700, 700});
            kiosk.stage->pointerDown({700, 700});
            for (int i = 1; i <= 20; ++i) {
                kiosk.stage->pointerMove({700, 700 - below * i / 20});
                kiosk.frame();
            }
            kiosk.run(100ms);
            kiosk.stage->pointerUp({700, 700 - below});
            kiosk.run(1500ms);
        }
        kiosk.tapCentre(*tile);
    }
    kiosk.run(1000ms);
    if (!list.gamePage()) qFatal("no game page");
    GamePage& page = *list.gamePage();
    if (start) {
        kiosk.tapCentre(*page.getChildByName(u"btnStart"_s));
        kiosk.run(500ms);
    }
    return page;
}

void BM_ScreenWheelOpening(benchmark::State& state) {
    Kiosk kiosk;
    openGrid(kiosk);
    for (auto _ : state) {
        const auto button = kiosk.centreOf<MenuButton>();
        if (!button) qFatal("no menu button");
        kiosk.tap(*button);
        kiosk.measure(state, 180, [&] { kiosk.frame(); });
    }
}

void BM_ScreenGridThrown(benchmark::State& state) {
    Kiosk kiosk;
    openGrid(kiosk);
    for (auto _ : state)
        // On a tile of the second row.
        kiosk.measure(state, 150, throwUp(kiosk, {170, 650}));
}

// The picture of the entry page that is fading, if one is; `drawn`: one
// that is no longer, or not yet, at no alpha.
const Bitmap* fadingPicture(const DisplayObject& o, bool drawn = false) {
    if (dynamic_cast<const Bitmap*>(&o) && o.alpha() < 1 && (!drawn || o.alpha() > 0))
        return static_cast<const Bitmap*>(&o);
    const Bitmap* found = nullptr;
    o.forEachChild(
        [&](const DisplayObject& c) { found = found ? found : fadingPicture(c, drawn); });
    return found;
}

void BM_ScreenEntryCrossFade(benchmark::State& state) {
    Kiosk kiosk;
    // A whole picture copied into a frame: what any frame in which every
    // pixel changes costs at the least. Two pictures stand for the kiosk's
    // two: made before the fade and left to rest as the kiosk's are, the
    // second is copied from the frame that first draws the kiosk's second.
    // Each is read first from wherever the rest left it, as the kiosk's are.
    std::array<QImage, 2> pictures;
    for (QImage& picture : pictures) {
        picture = QImage(1280, 800, QImage::Format_ARGB32_Premultiplied);
        picture.fill(0xFF336699);
    }
    QImage frame(pictures[0].size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(0);
    const Bitmap* shown = nullptr;
    std::size_t copied = 0;
    auto copy = [&] {
        const QImage& picture = pictures[copied];
        std::memcpy(frame.bits(), picture.constBits(), picture.sizeInBytes());
        benchmark::DoNotOptimize(frame.constBits());
    };
    auto step = [&] {
        kiosk.frame();
        const Bitmap* fading = fadingPicture(*kiosk.stage, true);
        if (!fading) return;
        if (shown && fading != shown) copied = 1 - copied;
        shown = fading;
    };
    for (auto _ : state) {
        // The show swaps its picture every few seconds; the fade out of one
        // and in of the next is measured, for three swaps: in the 29 frames
        // of one, the 95th percentile is the second slowest frame, and each
        // swap has two that read a picture after its rest.
        bench::FrameClock clock;
        for (int swap = 0; swap < 3; ++swap) {
            kiosk.runUntil([&] { return fadingPicture(*kiosk.stage) != nullptr; },
                           2 * IntroShow::SWAP_IMAGE_DELAY);
            if (!fadingPicture(*kiosk.stage)) qFatal("no cross-fade");
            shown = fadingPicture(*kiosk.stage, true);
            kiosk.play(state, clock, 120, step, {}, copy);
        }
        clock.reportPercentiles(state);
        clock.reportReference(state, "memcpy");
    }
}

void BM_ScreenProductDetailOpening(benchmark::State& state) {
    Kiosk kiosk;
    openGrid(kiosk);
    for (auto _ : state) {
        const auto tile = kiosk.centreOf<ProductItem>();
        kiosk.tap(*tile);
        kiosk.measure(state, 120, [&] { kiosk.frame(); });
        if (!kiosk.centreOf<ProductDetail>()) qFatal("no product detail");
    }
}

void BM_ScreenGamesListThrown(benchmark::State& state) {
    Kiosk kiosk;
    openPage(kiosk, ActionEnum::ENTERTAINMENT);
    for (auto _ : state) kiosk.measure(state, 150, throwUp(kiosk, {700, 650}));
}

void BM_ScreenSuperPongRally(benchmark::State& state) {
    Kiosk kiosk;
    openGame(kiosk, GameEnum::SUPER_PONG);
    auto& game = kiosk.the<sp_gameset>();
    for (auto _ : state) {
        kiosk.require([&] { return game.inPlay(); }, 10000ms, "a serve");
        // The finger follows the ball until the rally ends.
        kiosk.measure(
            state, 600,
            [&] {
                kiosk.stage->pointerMove(game.layout()->ball->localToGlobal({0, 10}));
                kiosk.frame();
            },
            [&] { return !game.inPlay(); });
    }
}

// The bowl under the lowest maki still falling, one tap a frame.
void followMakis(Kiosk& kiosk, ctm_gameset& game) {
    std::shared_ptr<ctm_maki> lowest;
    for (const auto& maki : game.makis()) {
        if (maki->caught() || maki->y() >= ctm_maki::CATCH_LIMIT_Y) continue;
        if (!lowest || maki->y() > lowest->y()) lowest = maki;
    }
    if (lowest) kiosk.quickTap({lowest->x() + ctm_gameset::POPUP_DX, 400});
    kiosk.frame();
}

void BM_ScreenCatchTheMakiLevel3(benchmark::State& state) {
    Kiosk kiosk;
    openGame(kiosk, GameEnum::CATCH_THE_MAKI);
    auto& game = kiosk.the<ctm_gameset>();
    for (auto _ : state) {
        kiosk.require(
            [&] {
                followMakis(kiosk, game);
                return game.level() == 3;
            },
            200000ms, "the third level");
        // Until its thirtieth maki, which ends the game.
        kiosk.measure(
            state, 1800, [&] { followMakis(kiosk, game); }, [&] { return !game.spawning(); });
    }
}

void BM_ScreenCrackTheNutShow(benchmark::State& state) {
    Kiosk kiosk;
    openGame(kiosk, GameEnum::CRACK_THE_NUT);
    auto& game = kiosk.the<cn_gameset>();
    int largest = 0;
    for (int level = 1; level <= 20; ++level)
        largest = std::max(largest, game.levelRecord(level).squares);
    for (auto _ : state) {
        // Every level found until the largest grid comes.
        while (game.levelRecord(game.level()).squares < largest) {
            kiosk.require([&] { return game.takingTaps(); }, 60000ms, "the grid taking taps");
            const int next = game.level() + 1;
            for (int index : std::vector<int>(game.toFind()))
                kiosk.tapCentre(*game.squares()[index]);
            kiosk.require([&] { return game.level() == next; }, 20000ms, "the next level");
        }
        kiosk.require([&] { return int(game.squares().size()) == largest; }, 20000ms,
                      "the largest grid");
        kiosk.measure(
            state, 1200, [&] { kiosk.frame(); }, [&] { return game.takingTaps(); });
    }
}

// Whether the cube stands at rest, or the level select is back.
bool settled(const cu_gameset& game) {
    if (!game.game().inPlay()) return bool(game.levelContainer());
    return game.block() && game.block()->isStanding() && game.block()->alpha() == 1;
}

void tapLevel(Kiosk& kiosk, cu_gameset& game, int index) {
    const auto& places = game.levelContainer();
    for (int i = 0; places && i < places->numChildren(); ++i) {
        auto button = std::dynamic_pointer_cast<selectLevelMc>(places->getChildAt(i));
        if (button && button->currentLevel() == index + 1)
            return kiosk.tap(button->localToGlobal({0, 0}));
    }
    qFatal("no level button %d", index);
}

void BM_ScreenCubeLevelBuilt(benchmark::State& state) {
    Kiosk kiosk;
    openGame(kiosk, GameEnum::CUBE);
    auto& game = kiosk.the<cu_gameset>();
    for (auto _ : state) {
        tapLevel(kiosk, game, 0);
        kiosk.measure(
            state, 300, [&] { kiosk.frame(); }, [&] { return settled(game); });
    }
}

void BM_ScreenCubeRolling(benchmark::State& state) {
    Kiosk kiosk;
    openGame(kiosk, GameEnum::CUBE);
    auto& game = kiosk.the<cu_gameset>();
    const auto levels = CubeLevelReader::read(cu_gameData::getData());
    const auto way = CubeLevelSolver::solve(levels[0]);
    if (!way) qFatal("no way through the first level");
    for (auto _ : state) {
        tapLevel(kiosk, game, 0);
        kiosk.require([&] { return settled(game); }, 5000ms, "the cube placed");
        // The solver's way, the next arrow tapped as soon as the cube rests.
        std::size_t next = 0;
        kiosk.measure(
            state, 1200,
            [&] {
                if (settled(game) && next < way->size() && game.game().inPlay())
                    kiosk.quickTap(game.steuerung()
                                       ->child(cube::padName((*way)[next++]) + u"_btn"_s)
                                       ->getBounds(kiosk.stage.get())
                                       .center());
                kiosk.frame();
            },
            [&] { return next == way->size() && settled(game); });
    }
}

void BM_ScreenTicTacToeGlow(benchmark::State& state) {
    Kiosk kiosk;
    openGame(kiosk, GameEnum::TIC_TAC_TOE);
    auto& set = kiosk.the<ttt_gameset>();
    for (auto _ : state) {
        // The guest takes the centre, then wins or blocks where it can, until
        // it has won a round.
        kiosk.require(
            [&] {
                if (set.roundEnding()) return set.winner() == ttt_gameset::Winner::Guest;
                if (set.turn() % 2 == 1 && !set.computerThinking()) {
                    std::vector<int> guest, computer;
                    for (int n = 1; n <= 9; ++n) {
                        if (set.tile(n)->isSet() == ttt_tileManager::X) guest.push_back(n);
                        if (set.tile(n)->isSet() == ttt_tileManager::O) computer.push_back(n);
                    }
                    const auto& free = set.freeTiles();
                    const bool centre = std::find(free.begin(), free.end(), 5) != free.end();
                    const int n = centre ? 5 : ttt_gameset::choose(guest, computer, free, 0);
                    kiosk.quickTap(set.tile(n)->localToGlobal({100, 80}));
                }
                kiosk.frame();
                return false;
            },
            200000ms, "a round won by the guest");
        kiosk.measure(
            state, 300, [&] { kiosk.frame(); }, [&] { return !set.roundEnding(); });
    }
}

void BM_ScreenPlateListThrown(benchmark::State& state) {
    Kiosk kiosk;
    openPage(kiosk, ActionEnum::PLATE_PRICES);
    const auto row = kiosk.centreOf<PlateItem>();
    if (!row) qFatal("no plate list");
    for (auto _ : state) kiosk.measure(state, 150, throwUp(kiosk, {row->x(), 650}));
}

void BM_ScreenLocationsListThrown(benchmark::State& state) {
    Kiosk kiosk;
    openPage(kiosk, ActionEnum::LOCATIONS);
    const auto row = kiosk.centreOf<LocationItem>();
    if (!row) qFatal("no locations list");
    for (auto _ : state) kiosk.measure(state, 150, throwUp(kiosk, {row->x(), 650}));
}

void BM_ScreenAccordionOpening(benchmark::State& state) {
    Kiosk kiosk;
    openPage(kiosk, ActionEnum::BROWSER_FAVORITES);
    for (auto _ : state) {
        const auto header = kiosk.centreOf<AccordionSectionHeader>();
        if (!header) qFatal("no accordion");
        kiosk.tap(*header);
        kiosk.measure(state, 120, [&] { kiosk.frame(); });
    }
}

void BM_ScreenHighScoreListFadeIn(benchmark::State& state) {
    Kiosk kiosk;
    GamePage& page = openGame(kiosk, GameEnum::TIC_TAC_TOE, false);
    for (auto _ : state) {
        kiosk.tapCentre(*page.getChildByName(u"btnHighScore"_s));
        kiosk.require([&] { return page.highScorePage() != nullptr; }, 5000ms, "the list");
        kiosk.measure(state, 300, [&] { kiosk.frame(); });
    }
}

void BM_ScreenStartupSpinner(benchmark::State& state) {
    // A whole start-up first, so that the pictures it downloads are drawn
    // before the timed one asks for them.
    Kiosk{};
    Kiosk kiosk(false);
    for (auto _ : state) {
        kiosk.startUp();
        kiosk.measure(
            state, 3600, [&] { kiosk.frame(); }, [&] { return kiosk.main->started(); });
    }
}

void BM_ScreenLanguageReload(benchmark::State& state) {
    Kiosk kiosk;
    openGrid(kiosk);
    for (auto _ : state) {
        kiosk.tap(*kiosk.centreOf<MenuButton>());
        kiosk.run(2000ms);
        // English, the wheel's middle language arm.
        kiosk.tap(QPointF(NavigationProxy::XPOS, NavigationProxy::YPOS) +
                  WheelArt::polar(200, -WheelArt::LANGUAGE_SPREAD));
        kiosk.measure(state, 600, [&] { kiosk.frame(); });
    }
}

void screen(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ScreenWheelOpening)->Apply(screen);
BENCHMARK(BM_ScreenGridThrown)->Apply(screen);
BENCHMARK(BM_ScreenEntryCrossFade)->Apply(screen);
BENCHMARK(BM_ScreenProductDetailOpening)->Apply(screen);
BENCHMARK(BM_ScreenGamesListThrown)->Apply(screen);
BENCHMARK(BM_ScreenSuperPongRally)->Apply(screen);
BENCHMARK(BM_ScreenCatchTheMakiLevel3)->Apply(screen);
BENCHMARK(BM_ScreenCrackTheNutShow)->Apply(screen);
BENCHMARK(BM_ScreenCubeLevelBuilt)->Apply(screen);
BENCHMARK(BM_ScreenCubeRolling)->Apply(screen);
BENCHMARK(BM_ScreenTicTacToeGlow)->Apply(screen);
BENCHMARK(BM_ScreenPlateListThrown)->Apply(screen);
BENCHMARK(BM_ScreenLocationsListThrown)->Apply(screen);
BENCHMARK(BM_ScreenAccordionOpening)->Apply(screen);
BENCHMARK(BM_ScreenHighScoreListFadeIn)->Apply(screen);
BENCHMARK(BM_ScreenStartupSpinner)->Apply(screen);
BENCHMARK(BM_ScreenLanguageReload)->Apply(screen);

}  // namespace
