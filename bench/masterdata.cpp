// Parse and apply a master-data document of 300 categories and 5,000
// products, as a full load through the client and the fake HTTP port, against
// a bare parse of the same bytes that touches every value; `ratio` is the full
// load's time over the bare parse's in the same run. Run it on one core:
//   taskset -c 2 build/bench/bench_masterdata
#include "core/ConfigManager.h"
#include "core/enum/MasterDataModeEnum.h"
#include "core/enum/PlateCategoryEnum.h"
#include "data/api/ApiMasterData.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "platform/net/FakeHttp.h"
#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace {

// Every value of the document read once, as any reader must.
std::size_t walk(const QJsonValue& v) {
    // Returns a sum that depends on what was read, so that the reads cannot be dropped as unused.
    // {"price": 3.5} gives 5 for the key and 1 for the number, 6 in all.
    switch (v.type()) {
        case QJsonValue::Object: {
            std::size_t n = 0;
            // A const local keeps begin() and end() on the same object and stops them from
            // detaching a copy.
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) n += it.key().size() + walk(it.value());
            return n;
        }
        case QJsonValue::Array: {
            std::size_t n = 0;
            for (const QJsonValue& item : v.toArray()) n += walk(item);
            return n;
        }
        case QJsonValue::String:
            return v.toString().size();
        case QJsonValue::Double:
            // The number has to be fetched for the comparison; zero adds 0, any other number 1.
            return std::size_t(v.toDouble() != 0);
        default:
            // Booleans and null count 1 by their type alone.
            return 1;
    }
}

// The steady clock is not moved by changes to the system time, so a span never comes out negative.
double elapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

QJsonArray languages(const QString& key, const QString& text) {
    QJsonArray out;
    // The ids are out of order on purpose of the data: languages("amount", "Stück ") gives the
    // texts "Stück 1", "Stück 3", "Stück 2", each ending in its own languageId.
    for (int id : {1, 3, 2})
        out.append(QJsonObject{{"languageId", id}, {key, text + QString::number(id)}});
    return out;
}

QByteArray makeDocument(int categories, int products) {
    QJsonArray productRows;
    for (int i = 0; i < products; ++i) {
        // The first seven products take their ids from the plate categories, so VALUES() must hold
        // at least seven entries.
        QString id = i < 7 ? PlateCategoryEnum::VALUES()[i]->productId : QString("prod-%1").arg(i);
        QJsonArray texts;
        for (int lang : {1, 3, 2})
            texts.append(QJsonObject{{"languageId", lang},
                                     {"nameShort", "Name " + id},
                                     {"inhalt", "Beschreibung eines Gerichts mit Reis und Fisch"}});
        // 7919 shares no factor with 5,000, so the sort keys are all different but out of order:
        // 0, 2919, 838 and so on. One product in fifty is marked deleted, 100 of the 5,000.
        productRows.append(QJsonObject{
            {"productId", id},
            {"sortKey", (i * 7919) % products},
            {"isDeleted", i % 50 == 0},
            {"isAvailable", true},
            {"price", 3.5 + i % 20},
            {"plateCategoryid", i % 8},
            {"imageRectangular", id + ".jpg"},
            {"isVegan", i % 3 == 0},
            {"filters", "1;2;3"},
            {"productLanguages", texts},
            {"amountLanguages", languages("amount", "Stück ")},
            {"promotions", QJsonArray{QJsonObject{{"validFrom", "2024-01-01T00:00:00"},
                                                  {"validTo", "2024-12-31T00:00:00"},
                                                  {"promotionType", 1},
                                                  {"promotionValue", 10}}}},
        });
    }
    QJsonArray categoryRows;
    // A tenth of the categories are top ones, 30 of 300. At least 10 categories are needed, or the
    // remainder by tops below would divide by zero.
    const int tops = categories / 10;
    for (int i = 0; i < categories; ++i) {
        QJsonArray links;
        for (int k = 0; k < 20; ++k)
            links.append(
                QJsonObject{{"productId", QString("prod-%1").arg((i * 20 + k) % products)}});
        QJsonObject row{{"categoryId", QString("cat-%1").arg(i)},
                        {"sortKey", (i * 31) % categories},
                        {"isDeleted", false},
                        {"hasSubCategory", i < tops},
                        {"categoryLanguages", languages("name", "Kategorie ")},
                        {"products", links}};
        // The others are dealt out evenly over the top ones, nine each: cat-30 goes under cat-0,
        // cat-299 under cat-29. The tree is therefore two levels deep.
        if (i >= tops) row["parentCategoryId"] = QString("cat-%1").arg(i % tops);
        categoryRows.append(row);
    }
    return QJsonDocument(QJsonObject{{"categories", categoryRows},
                                     {"products", productRows},
                                     {"filters", QJsonArray{}},
                                     {"plateCategories", QJsonArray{}}})
        .toJson(QJsonDocument::Compact);
}

// A run with the fake port and the sample branch.
struct Run {
    // The members below are built before this body runs, so the context and the fake ports are
    // there to be joined.
    Run() {
        context.setLogToStderr(false);
        fakes.install(context);
        ConfigManager::instance().init(
            QJsonObject{{"restaurant", "Probenau"}, {"prodServer", "https://main.test"}});
    }
    platform::Context context{std::make_unique<platform::Scheduler>()};
    platform::FakePorts fakes;
    // Must stay below fakes, from which it is initialised. It is the very port installed in the
    // context, so it sees the calls made there.
    std::shared_ptr<platform::net::FakeHttpPort> http = fakes.http;
};

void BM_MasterDataFullLoad(benchmark::State& state) {
    Run run;
    auto& context = run.context;
    auto& http = run.http;
    const QByteArray document = makeDocument(300, 5000);
    auto& api = ApiMasterData::instance();
    double loads = 0, parses = 0;
    for (auto _ : state) {
        // The timed span holds the request, its answer and the work the scheduler then has due.
        // The fetch comes first, because last() has to be its call.
        auto start = std::chrono::steady_clock::now();
        api.fetch(MasterDataModeEnum::LOAD_ALL);
        http->last().respond(200, document);
        context.scheduler().advance(0ms);
        const double load = elapsedMs(start);
        // Clearing up lies outside both timed spans and keeps recorded calls and log lines from
        // piling up over the passes.
        http->clear();
        context.clearLog();
        // The bare parse of the same bytes, right after, under the same noise.
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(walk(QJsonDocument::fromJson(document).object()));
        parses += elapsedMs(start);
        loads += load;
        // The library wants seconds: a load of 25 ms is passed on as 0.025.
        state.SetIterationTime(load / 1000);
    }
    // The ratio is taken from the sums, so a long pass weighs more than a short one: loads of 20
    // and 40 ms against parses of 10 and 20 ms give 60 / 30 = 2. The lower bound avoids a division
    // by zero.
    state.counters["ratio"] = loads / std::max(parses, 1e-9);
    state.counters["parse_ms"] = parses / std::max<double>(1, double(state.iterations()));
    // Read from the models after the last load, so an answer that was not applied shows up here.
    state.counters["products"] = static_cast<double>(ProductModel::instance().products().size());
    state.counters["categories"] =
        static_cast<double>(CategoryModel::instance().categories().size());
    state.counters["bytes"] = static_cast<double>(document.size());
    state.SetLabel("300 categories, 5000 products");
}
// With manual time, only what SetIterationTime is given counts; the bare parse inside the loop
// would otherwise be part of the result.
BENCHMARK(BM_MasterDataFullLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the order menu asks of the loaded tree.
void BM_CategoryParents(benchmark::State& state) {
    Run run;
    auto& context = run.context;
    auto& http = run.http;
    // The tree is loaded once, before the loop, so that only the query itself is timed, by the
    // library's own clock.
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
    http->last().respond(200, makeDocument(300, 5000));
    context.scheduler().advance(0ms);
    for (auto _ : state) benchmark::DoNotOptimize(CategoryModel::instance().getAllParents());
}
BENCHMARK(BM_CategoryParents)->Unit(benchmark::kMillisecond);

}  // namespace
