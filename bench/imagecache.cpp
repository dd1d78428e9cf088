// The image cache downloading 600 pictures from the stand-in back-end's media
// service on loopback over HTTPS, one download at a time and six at once, each
// into a fresh storage folder. Every media answer is held back by a fixed delay
// (DORV_BENCH_MEDIA_DELAY_MS, 50 unless set), as a far server's would be;
// without it loopback answers too fast for waiting to matter. An untimed pass
// first has the stand-in draw every picture once, so that both runs measure
// the transfers and not its drawing. The six-at-once case reports its time as
// a share of the one-at-a-time case ("ratio").
#include "core/ConfigManager.h"
#include "core/event/AssetEvent.h"
#include "data/AssetManager.h"
#include "data/models/vo/Asset.h"
#include "platform/io/QtFileSystem.h"
#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "support/BackendProcess.h"
#include "support/BenchMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace {

constexpr int kPictures = 600;
// The kiosk's widths: tiles, the product detail, plates.
const int kWidths[] = {309, 500, 90};

testsupport::BackendProcess* backend = nullptr;
QStringList pictureNames;
double oneAtATimeMs = 0;

int mediaDelayMs() {
    const char* v = std::getenv("DORV_BENCH_MEDIA_DELAY_MS");
    return v && *v ? std::atoi(v) : 50;
}

// The sample menu's picture names, each in list and detail form.
QStringList sampleNames() {
    QFile f(testsupport::BackendProcess::sampleDataDir() + "/catalogue/products.json");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    for (const QJsonValue& row : QJsonDocument::fromJson(f.readAll()).array()) {
        const QString name = row.toObject().value("imageRectangular").toString();
        if (name.isEmpty() || out.contains(name)) continue;
        out << name << name.section('.', 0, 0) + "_detail." + name.section('.', 1);
    }
    return out;
}

// 600 pictures: the menu's pictures at several widths, each its own cache file.
std::vector<std::shared_ptr<IAsset>> pictures() {
    std::vector<std::shared_ptr<IAsset>> out;
    for (int i = 0; static_cast<int>(out.size()) < kPictures; ++i) {
        const QString name = pictureNames[i % pictureNames.size()];
        const int width = kWidths[(i / pictureNames.size()) % std::size(kWidths)];
        const QString url = backend->mediaBase() + "media/" + name + ConfigManager::MEDIA_QUERY +
                            QString::number(width);
        out.push_back(std::make_shared<Asset>(QString::number(i), url,
                                              QString("w%1-%2").arg(width).arg(name)));
    }
    return out;
}

// Downloads the pictures into a fresh folder; the time in ms, or a negative
// number when the queue did not end or a download failed.
double downloadAll(int atOnce) {
    platform::Context context(
        std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real));
    context.setLogToStderr(false);
    QTemporaryDir folder;
    context.setSetting("assetDownloads", QString::number(atOnce));
    platform::PortSet ports = platform::QtPorts::network();
    ports.files =
        std::make_shared<platform::io::QtFileSystem>(folder.path() + "/d", folder.path() + "/s");
    ports.install(context);
    const auto list = pictures();
    bool loaded = false;
    auto& cache = AssetManager::instance();
    cache.addEventListener(AssetEvent::ASSETS_LOADED, [&](platform::Event&) { loaded = true; });
    QElapsedTimer clock;
    clock.start();
    cache.start(list);
    if (!context.scheduler().waitFor([&] { return loaded; }, 600000ms)) return -1;
    const double ms = clock.nsecsElapsed() / 1e6;
    for (const QString& line : context.logLines())
        if (line.contains("loading asset")) return -1;
    return ms;
}

void BM_ImageCache(benchmark::State& state) {
    const int atOnce = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const double ms = downloadAll(atOnce);
        if (ms < 0) {
            state.SkipWithError("a download failed or the queue did not end");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        if (atOnce == 1) oneAtATimeMs = ms;
        state.counters["pictures"] = kPictures;
        if (atOnce != 1 && oneAtATimeMs > 0) state.counters["ratio"] = ms / oneAtATimeMs;
    }
}
BENCHMARK(BM_ImageCache)
    ->Arg(1)
    ->Arg(6)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The stand-in back-end on loopback, trusted, with every picture drawn once;
// from then on each media answer is held back.
struct Served {
    platform::Context context{
        std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real)};
    testsupport::BackendProcess server;
};

const bench::BeforeRun serve([]() -> std::shared_ptr<void> {
    auto served = std::make_shared<Served>();
    if (!served->server.start()) {
        std::fprintf(stderr, "dorv-backend did not start: %s\n",
                     served->server.errorText().toLocal8Bit().constData());
        return nullptr;
    }
    served->server.trustCa();
    backend = &served->server;
    pictureNames = sampleNames();
    if (pictureNames.isEmpty() || downloadAll(6) < 0) {
        std::fprintf(stderr, "the pictures could not be fetched\n");
        return nullptr;
    }
    served->server.armFault(
        QJsonObject{{"endpoint", "media"}, {"count", -1}, {"delayMs", mediaDelayMs()}});
    return served;
});

}  // namespace
