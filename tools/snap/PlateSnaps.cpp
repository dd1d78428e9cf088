/*
 * Fills the plate model with made-up rows, one for each plate colour, and shows the price list
 * built from them. The model is filled before the page is made, so the page finds its rows.
 */
#include "SnapRegistry.h"

#include "core/enum/PlateCategoryEnum.h"
#include "data/models/PlateModel.h"
#include "platform/runtime/Context.h"
#include "views/order/PlatePricesPage.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace views;

namespace {

// The seven colours without picture files, so every row shows its built-in plate.
snap::SnapRegistry::Registration platePrices(
    u"plate-prices"_s, u"the plate price list with the built-in plates"_s,
    [](platform::Stage& stage) {
        // Names and prices are matched to the colours by position: the first colour gets "Oranger
        // Teller" at 3.5, the second "Türkiser Teller" at 4.5. Both arrays need an entry for every
        // colour in VALUES(), in the same order.
        const char* names[] = {"Oranger Teller", "Türkiser Teller", "Orchideenfarbener Teller",
                               "Roter Teller",   "Gelber Teller",   "Weisser Teller",
                               "Brauner Teller"};
        const double prices[] = {3.5, 4.5, 5.2, 5.9, 6.8, 7.9, 9.9};
        QJsonArray rows;
        int i = 0;
        for (const PlateCategoryEnum* colour : PlateCategoryEnum::VALUES()) {
            rows.append(QJsonObject{
                {"plateCategoryId", QString::number(colour->colorId)},
                {"price", prices[i]},
                {"colorCode", colour->colorCode},
                {"plateCategoryLanguages",
                 QJsonArray{QJsonObject{{"languageId", 1}, {"name", QString::fromUtf8(names[i])}}}},
            });
            ++i;
        }
        PlateModel::instance().init(rows);
        stage.addChild(std::make_shared<PlatePricesPage>());
    });

}  // namespace
