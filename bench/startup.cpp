// Time from the start of the kiosk process to its entry page, against the
// stand-in back-end on loopback with the sample menu: every picture already in
// the image cache, and none (a fresh storage folder each run). Of the cached
// time, 1.3 s are the loading screen's own delay and fades.
#include "support/BackendProcess.h"
#include "support/BenchMain.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Each measurement launches the kiosk as a child process, reads its stderr until the entry-page
// marker appears, then shuts it down. The two benchmarks share that path and differ in the storage
// folder they pass. Both pointers are borrowed from the object that the preparation at the end
// creates; main holds it until the benchmarks have finished. They are null before that, so no
// helper here may run during static initialisation.
testsupport::BackendProcess* backend = nullptr;
QTemporaryDir* workDir = nullptr;

QString kioskPath() {
    return QCoreApplication::applicationDirPath() + u"/../src/dorv-kiosk"_s;
}

// Opening with WriteOnly truncates the file, so each launch starts from the same settings even
// though the runs share one documents folder.
void writeSettings(const QString& documents) {
    QDir().mkpath(documents + "/dorv.kiosk");
    QFile f(documents + "/dorv.kiosk/config_dorv.txt");
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(QJsonObject{{"version", "bench"},
                                      {"debug", false},
                                      {"prodServer", backend->serverBase()},
                                      {"devServer", backend->serverBase()},
                                      {"socketHub", "RuzedazOzi"},
                                      {"restaurant", "Probenau"},
                                      {"seatNumber", "5"},
                                      {"language", "de"}})
                .toJson());
}

// Starts the kiosk with this storage folder; milliseconds until it shows its
// entry page, or -1.
double startToEntryPage(const QString& storage) {
    const QString documents = workDir->filePath("documents");
    writeSettings(documents);
    const QJsonObject& info = backend->info();
    QStringList args;
    // Adds two arguments per setting: storageDir with /tmp/x becomes "--set" and
    // "storageDir=/tmp/x". No shell is involved, so spaces need no quoting.
    auto set = [&](const QString& name, const QString& value) {
        args << "--set" << name + "=" + value;
    };
    set("prodServer", backend->serverBase());
    set("devServer", backend->serverBase());
    set("prodServerApi1", info.value("api1").toString());
    set("devServerApi1", info.value("api1").toString());
    set("staticBase", backend->staticBase());
    set("mediaBase", backend->mediaBase());
    set("probeUrl", backend->probeUrl());
    set("caBundle", backend->caPath());
    set("documentsDir", documents);
    set("storageDir", storage);
    QProcess kiosk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    kiosk.setProcessEnvironment(env);
    // waitForReadyRead watches the current read channel, so without this it would wait for stdout
    // and not wake on the marker.
    kiosk.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    // Started before the process, so that its creation is part of the measured time.
    clock.start();
    kiosk.start(kioskPath(), args);
    double shown = -1;
    QByteArray pending;
    while (shown < 0 && clock.elapsed() < 60000 && kiosk.state() != QProcess::NotRunning) {
        // Returns early when output arrives; the 20 ms only bound how long a silent kiosk delays
        // the next check of the loop's conditions.
        kiosk.waitForReadyRead(20);
        pending += kiosk.readAllStandardError();
        if (pending.contains("*** showContent: EntryPage"))
            shown = double(clock.nsecsElapsed()) / 1e6;
        // Keeps just the unfinished last line, since a read may end inside the marker: "a\n***
        // showCon" leaves "*** showCon" for the next read to complete.
        const int cut = pending.lastIndexOf('\n');
        if (cut >= 0 && shown < 0) pending = pending.mid(cut + 1);
    }
    // The time is already taken, so shutdown is not measured. Waiting here lets the process end
    // before the next run reuses the documents folder or the caller deletes the storage.
    kiosk.terminate();
    if (!kiosk.waitForFinished(5000)) kiosk.kill();
    kiosk.waitForFinished(2000);
    return shown;
}

void BM_StartToEntryPage_PicturesCached(benchmark::State& state) {
    const QString storage = workDir->filePath("cached");
    if (startToEntryPage(storage) < 0) {  // fills the cache
        state.SkipWithError("the kiosk did not reach its entry page");
        return;
    }
    for (auto _ : state) {
        const double ms = startToEntryPage(storage);
        if (ms < 0) {
            state.SkipWithError("the kiosk did not reach its entry page");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
// Manual time leaves the shutdown wait out of the result, and the fixed count stops the library
// from choosing its own number of launches.
BENCHMARK(BM_StartToEntryPage_PicturesCached)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_StartToEntryPage_NothingCached(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        // Gives fresh0, fresh1, fresh2, so no run finds pictures stored by an earlier one.
        const QString storage = workDir->filePath("fresh" + QString::number(run++));
        const double ms = startToEntryPage(storage);
        if (ms < 0) {
            state.SkipWithError("the kiosk did not reach its entry page");
            return;
        }
        state.SetIterationTime(ms / 1000);
        QDir(storage).removeRecursively();
    }
}
BENCHMARK(BM_StartToEntryPage_NothingCached)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

namespace {

// The stand-in back-end on loopback and a folder for the kiosk's runs.
struct Served {
    // Members are destroyed in reverse order: the folder, then the server, then this context,
    // which therefore outlives the server.
    platform::Context context{
        std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Real)};
    testsupport::BackendProcess server;
    QTemporaryDir dir;
};

// Constructing this static only registers the function; main calls it once the application exists.
// Returning null makes main exit with 1 before any benchmark runs.
const bench::BeforeRun serve([]() -> std::shared_ptr<void> {
    auto served = std::make_shared<Served>();
    if (!served->server.start()) {
        std::fprintf(stderr, "dorv-backend did not start: %s\n",
                     served->server.errorText().toLocal8Bit().constData());
        return nullptr;
    }
    backend = &served->server;
    workDir = &served->dir;
    return served;
});

}  // namespace
