// The kiosk's busiest screens, built as the kiosk builds them: the shell's Main
// on virtual time, its ports answered from the stand-in back-end's sample data
// and the media service's drawn pictures, driven by taps and drags. Each case
// plays one animation frame by frame. Every frame is painted through the frame
// renderer, as the window paints it, and plainly (every shape, picture and text
// rasterised again, nothing kept); the case reports the median and the 95th
// percentile of both and `ratio`, the renderer's 95th percentile over the plain
// paint's. Run it on one core:
//   taskset -c 2 build/bench/bench_screens
//
// wheel:   the wheel opening, its arms turning, over a products grid
// thrown:  a products grid thrown upwards until it rests
// fade:    the entry page's cross-fade from one intro picture to the next
// detail:  the product detail opening over the grid
#include "support/FrameClock.h"

#include "backend/MediaPainter.h"
#include "backend/Store.h"
#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "platform/device/FakeVideo.h"
#include "platform/device/NfcExtension.h"
#include "platform/device/StageAlertPort.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/render/FrameRenderer.h"
#include "platform/display/render/Renderer.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/FakeWebSocket.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "shell/Main.h"
#include "support/SeatSettings.h"
#include "support/SourceTree.h"
#include "views/CategoryProductsPage.h"
#include "views/components/order/CategoryItem.h"
#include "views/components/order/ProductDetail.h"
#include "views/components/order/ProductItem.h"
#include "views/components/wheel/MenuButton.h"
#include "views/intro/IntroShow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QUrl>
#include <QUrlQuery>

#include <cstdlib>
#include <functional>

using namespace platform;
using namespace core;
using namespace views;
using namespace shell;

namespace {

QString dataDir() {
    return testsupport::sourceDir() + "/tools/backend/data";
}

QByteArray compact(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

constexpr int kRest = 30;

// The kiosk at a seat of branch 98, polling (no hub), with two intro pictures.
class Kiosk {
public:
    Kiosk() {
        context.setLogToStderr(false);
        QString error;
        if (!store.load(dataDir(), context.scheduler().wallNow(), &error))
            qFatal("no sample data: %s", qPrintable(error));
        context.setSetting("staticBase", "https://static.test/");
        context.setSetting("mediaBase", "https://media.test/");
        context.setSetting("probeUrl", "http://probe.test/");
        context.setSetting("prodServerApi1", "https://api1.test");
        context.setPort<net::HttpPort>(http);
        context.setPort<net::WebSocketPort>(std::make_shared<net::FakeWebSocketPort>());
        context.setPort<io::FileSystem>(files);
        context.setPort<device::ExtensionPort>(
            std::make_shared<device::DesktopExtensionPort>(true));
        context.setPort<device::VideoPort>(std::make_shared<device::FakeVideoPort>());
        files->setPermission(io::Permission::Granted);
        files->write(io::Root::Documents, ConfigManager::PATH_CONFIG_FILE(),
                     compact(testsupport::seatSettings()));
        context.setPort<device::AlertPort>(std::make_shared<device::StageAlertPort>(*stage));
        main = Main::create(*stage);
        run(30000);
        if (!main->started()) qFatal("the kiosk did not start");
    }
    ~Kiosk() {
        stage->removeChildren();
        main.reset();
    }

    // Moves time on, frame by frame, answering the back-end as it goes.
    void run(double ms) {
        for (double end = now() + ms; now() < end;) frame();
    }
    void frame() {
        context.scheduler().advance(1000.0 / 60);
        serve();
    }
    double now() { return context.scheduler().now(); }

    void tap(QPointF p) {
        stage->pointerMove(p);
        stage->pointerDown(p);
        frame();
        stage->pointerUp(p);
    }
    // The centre of the object of type T shown first in reading order: the
    // top row's leftmost.
    template <class T>
    std::optional<QPointF> centreOf() const {
        std::optional<QRectF> found;
        find<T>(*stage, found);
        if (!found) return std::nullopt;
        return found->center();
    }

    // Plays the animation that `step` drives, frame by frame, each painted
    // both ways, until it has rested for half a second (or `frames` passed);
    // the frames at rest, which repaint nothing, do not count.
    void measure(benchmark::State& state, int frames, const std::function<void()>& step) {
        const QSize size(stage->stageWidth(), stage->stageHeight());
        renderer.render(*stage, size, QTransform());
        bench::FrameClock clock;
        for (int i = 0, resting = 0; i < frames && resting < kRest; ++i) {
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
            if (resting == 0) clock.add(state, rendered, naive);
        }
        clock.reportPercentiles(state);
    }
    // Runs frames until `ready`, at most `ms`.
    void runUntil(const std::function<bool()>& ready, double ms) {
        for (double end = now() + ms; now() < end && !ready();) frame();
    }

    Context context{std::make_unique<Scheduler>(Scheduler::Clock::Virtual)};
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
            return call.respond(
                200, backend::MediaPainter::jpeg(backend::MediaPainter::draw(*spec, width), 80));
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
                return call.respond(
                    200, backend::MediaPainter::jpeg(backend::MediaPainter::draw(*spec, 1280), 85));
            }
            QFile file(dataDir() + "/static" + path);
            return file.open(QIODevice::ReadOnly) ? call.respond(200, file.readAll())
                                                  : call.respond(404);
        }
        if (path == "/api/MasterData") return call.respond(200, compact(store.masterData({})));
        call.respond(200, "{}");
    }

    backend::Store store;
    std::shared_ptr<net::FakeHttpPort> http = std::make_shared<net::FakeHttpPort>();
    std::shared_ptr<io::MemoryFileSystem> files = std::make_shared<io::MemoryFileSystem>();
    std::size_t _served = 0;
    FrameRenderer renderer;
    QImage plain{1280, 800, QImage::Format_ARGB32_Premultiplied};
};

// The order menu's first category with products, its grid laid out.
void openGrid(Kiosk& kiosk) {
    kiosk.main->actionSelected(ActionEnum::ORDER);
    kiosk.run(1500);
    for (int level = 0; level < 2 && !kiosk.centreOf<ProductItem>(); ++level) {
        if (auto tile = kiosk.centreOf<CategoryItem>()) kiosk.tap(*tile);
        kiosk.run(1500);
    }
    if (!kiosk.centreOf<ProductItem>()) qFatal("no products grid");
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
    for (auto _ : state) {
        int moves = 0;
        // On a tile of the second row, dragged up quickly and let go.
        kiosk.stage->pointerDown({170, 650});
        kiosk.measure(state, 150, [&] {
            kiosk.frame();
            if (moves < 5) kiosk.stage->pointerMove({170, 650 - 60.0 * ++moves});
            if (moves == 5 && kiosk.stage->pointerIsDown()) kiosk.stage->pointerUp({170, 350});
        });
    }
}

// Whether a picture of the entry page is fading.
bool fading(const DisplayObject& o) {
    if (dynamic_cast<const Bitmap*>(&o) && o.alpha() < 1) return true;
    bool found = false;
    o.forEachChild([&](const DisplayObject& c) { found = found || fading(c); });
    return found;
}

void BM_ScreenEntryCrossFade(benchmark::State& state) {
    Kiosk kiosk;
    for (auto _ : state) {
        // The show swaps its picture every few seconds; the fade out of one
        // and in of the next is measured.
        kiosk.runUntil([&] { return fading(*kiosk.stage); }, 2 * IntroShow::SWAP_IMAGE_DELAY);
        if (!fading(*kiosk.stage)) qFatal("no cross-fade");
        kiosk.measure(state, 120, [&] { kiosk.frame(); });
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

BENCHMARK(BM_ScreenWheelOpening)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenGridThrown)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenEntryCrossFade)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenProductDetailOpening)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
