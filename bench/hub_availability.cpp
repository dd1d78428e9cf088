// 10,000 "availabilityUpdate" calls from the hub, in batches of 100 per frame,
// through the socket intake and the message queue into a ProductModel of
// 5,000 products; every call flips a product's availability.
#include "core/ConfigManager.h"
#include "data/models/ProductModel.h"
#include "hub/SignalRManager.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/FakeWebSocket.h"
#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

using namespace core;
using namespace data;
using namespace hub;
using namespace std::chrono_literals;

namespace {

// Measures how fast pushed availability changes reach the product model. The products and the
// message texts are made up front, the connection is brought up by answering the fake HTTP call
// and opening the fake socket, and the timed loop then does little but feed the ready texts to
// that socket. A listener on the model counts the updates that come out at the other end.
constexpr int kProducts = 5000;
// Keep this a multiple of kBatch, since makeFrames divides the two as integers, and of twice
// kProducts, so that each pass ends with every product active again and the next pass starts with
// real changes.
constexpr int kMessages = 10000;
constexpr int kBatch = 100;

QStringList makeFrames() {
    QStringList frames;
    for (int b = 0; b < kMessages / kBatch; ++b) {
        QJsonArray calls;
        for (int k = 0; k < kBatch; ++k) {
            int n = b * kBatch + k;
            // The first 5,000 calls switch each product off, the next 5,000 switch it on again.
            // Call 7321 is in text 73 and gives prod-2321 with isActive true, as 7321 / 5000 is 1.
            QJsonObject data{{"productId", QString("prod-%1").arg(n % kProducts)},
                             {"isActive", (n / kProducts) % 2 == 1}};
            calls.append(
                QJsonObject{{"H", "hub"},
                            {"M", "availabilityUpdate"},
                            {"A", QJsonArray{QJsonObject{{"data", data},
                                                         {"issuer", "server"},
                                                         {"timeStamp", "2027-01-04T12:00:00Z"}}}}});
        }
        frames << QString::fromUtf8(
            QJsonDocument(QJsonObject{{"C", QString("d-%1").arg(b)}, {"M", calls}})
                .toJson(QJsonDocument::Compact));
    }
    return frames;
}

QJsonArray makeProducts() {
    QJsonArray rows;
    for (int i = 0; i < kProducts; ++i)
        rows.append(QJsonObject{{"productId", QString("prod-%1").arg(i)},
                                {"sortKey", i},
                                {"isDeleted", false},
                                {"isAvailable", true},
                                {"price", 3.5},
                                {"plateCategoryid", 0}});
    return rows;
}

void BM_AvailabilityUpdates(benchmark::State& state) {
    platform::Context context{std::make_unique<platform::Scheduler>()};
    context.setLogToStderr(false);
    const platform::FakePorts fakes;
    fakes.install(context);
    const auto& http = fakes.http;
    const auto& sockets = fakes.sockets;
    ConfigManager::instance().init(QJsonObject{
        {"restaurant", "Probenau"}, {"prodServer", "https://main.test"}, {"socketHub", "hub"}});
    ProductModel::instance().init(makeProducts());
    int updates = 0;
    // Added after the products are loaded, so events from that load are not counted. The count
    // runs on over all passes.
    ProductModel::instance().addEventListener("event-update-complete",
                                              [&](platform::Event&) { ++updates; });
    SignalRManager::instance();
    // The order matters: the manager has to exist before there is a call to answer, and the answer
    // has to be worked off by the scheduler before the socket is fetched and opened.
    http->last().respond(200,
                         R"({"ConnectionToken":"t","ConnectionId":"c","KeepAliveTimeout":20})");
    context.scheduler().advance(0ms);
    auto& socket = *sockets->last();
    socket.serveOpen();
    const QStringList frames = makeFrames();
    for (auto _ : state) {
        for (const auto& frame : frames) socket.serveText(frame);
        context.clearLog();
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
    // A rate counter is divided by the measured time: 5 passes in half a second give 50,000 / 0.5
    // = 100,000 messages a second.
    state.counters["messages/s"] =
        benchmark::Counter(double(state.iterations()) * kMessages, benchmark::Counter::kIsRate);
    state.counters["updates"] = updates;
    state.SetLabel("10000 messages, batches of 100, 5000 products");
}
BENCHMARK(BM_AvailabilityUpdates)->Unit(benchmark::kMillisecond);

}  // namespace
