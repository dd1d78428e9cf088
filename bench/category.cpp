// Opening a category of the order menu: the products grid built and shown,
// for 20, 1,000 and 50,000 products. Only the tiles in view are built, so the
// three should cost about the same.
#include "core/ConfigManager.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "platform/display/Stage.h"
#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "views/order/CategoryProductsPage.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace views;

namespace {

// Times the opening of one category page at three menu sizes. fillMenu loads the product and
// category models with a single category, "big", that links every product; the benchmark then
// builds the page for that id, lets the scheduler run the page's first frames and takes it off the
// stage again. The menu is filled once before the loop, so its cost, which grows with the number
// of products, stays out of the timing. The id "big" must stay the same in both functions.
void fillMenu(int products) {
    QJsonArray rows;
    QJsonArray links;
    for (int i = 0; i < products; ++i) {
        const QString id = u"p%1"_s.arg(i);
        rows.append(
            QJsonObject{{"productId", id},
                        {"isDeleted", false},
                        {"isAvailable", true},
                        {"price", 3.5 + i % 20},
                        {"imageRectangular", "shared.jpg"},
                        {"productLanguages",
                         QJsonArray{QJsonObject{{"languageId", 1}, {"nameShort", "Maki " + id}}}}});
        links.append(QJsonObject{{"productId", id}});
    }
    ProductModel::instance().init(rows);
    CategoryModel::instance().init(
        QJsonArray{QJsonObject{{"categoryId", "big"}, {"isDeleted", false}, {"products", links}}});
}

void BM_OpenCategory(benchmark::State& state) {
    platform::Context context{std::make_unique<platform::Scheduler>()};
    context.setLogToStderr(false);
    platform::FakePorts().install(context);
    ConfigManager::instance().init(QJsonObject{{"restaurant", "Probenau"}});
    fillMenu(int(state.range(0)));
    platform::Stage stage;
    std::size_t tiles = 0;
    for (auto _ : state) {
        auto page = std::make_shared<CategoryProductsPage>(u"big"_s);
        stage.addChild(page);
        // One frame builds the grid, the next its scroller.
        context.scheduler().advance(3 * context.scheduler().frameInterval());
        // Read before the page goes, and overwritten on each pass: the counter shows the last
        // pass's tiles, not a sum. Set beside the product count in the label, it tells whether the
        // grid still builds only what is in view.
        tiles = page->tiles().size();
        stage.removeChild(page);
        context.clearLog();
    }
    state.counters["tiles"] = double(tiles);
    state.SetLabel(std::to_string(state.range(0)) + " products");
}
BENCHMARK(BM_OpenCategory)->Arg(20)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
