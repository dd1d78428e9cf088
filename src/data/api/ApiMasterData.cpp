#include "data/api/ApiMasterData.h"

#include "data/api/ApiEndpoints.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/MasterDataModeEnum.h"
#include "core/enum/RestaurantEnum.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/models/CategoryModel.h"
#include "data/models/FilterModel.h"
#include "data/models/PlateModel.h"
#include "data/models/ProductModel.h"
#include "platform/runtime/Scheduler.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

namespace {
QDateTime deviceNow() {
    return platform::Context::current().scheduler().wallNow();
}
}  // namespace

ApiMasterData::ApiMasterData() {
    // Some megabytes of document: read from the bytes, not from a text of them.
    setBodyAsText(false);
}

QString ApiMasterData::sinceText(const QDateTime& time) {
    return time.toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s);
}

void ApiMasterData::fetch(const MasterDataModeEnum& mode) {
    auto& config = ConfigManager::instance();
    if (!config.restaurant) return;
    QString since;
    if (&mode == &MasterDataModeEnum::LOAD_SILENT) Log::log(L::i18n(Index::LABEL_TOAST_MASTERDATA));
    if (&mode == &MasterDataModeEnum::LOAD_PARTIAL && _modifiedSince) {
        since = sinceText(*_modifiedSince);
    } else {
        // A partial load before any handled answer is applied as a full load,
        // so it asks for everything, like a full load does.
        _modifiedSince.reset();
        since = ALL_SINCE;
    }
    const LanguageEnum* language = L::instance().locale();
    urlRequest.headers = {
        acceptHeader(),
        {u"If-Modified-Since"_s, since},
        {u"Accept-Language"_s, language ? language->code : LanguageEnum::DE.code}};
    send(ApiEndpoints::MASTER_DATA, config.getUrl(3) +
                                        u"/MasterData?clienttypeid=1&restaurantid="_s +
                                        QString::number(config.restaurant->id));
}

namespace {

// The rows of one list of the document: a missing list has none; a list that
// is not a list makes the document unreadable (false), so that nothing held
// is replaced by nothing. Rows that are not objects are left out.
bool readRows(const QJsonObject& doc, const QString& key, QJsonArray& rows) {
    const QJsonValue value = doc.value(key);
    if (value.isUndefined() || value.isNull()) return true;
    if (!value.isArray()) {
        Log::log(u"master data: \""_s + key + u"\" is not a list"_s);
        return false;
    }
    const QJsonArray all = value.toArray();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].isObject())
            rows.append(all[i]);
        else
            Log::log(u"master data: row %1 of \"%2\" is not an object, skipped"_s.arg(i).arg(key));
    }
    return true;
}

}  // namespace

void ApiMasterData::onLoaded(platform::Event& event) {
    // Only an answer read as the document goes without the text.
    if (httpResponseCode() != 200) data = QString::fromUtf8(bytes);
    AbstractApi::onLoaded(event);
}

bool ApiMasterData::processResponse() {
    if (!parseData() || !jsonData().isObject()) {
        data = QString::fromUtf8(bytes);
        showErrorDialog(PARSE_ERROR);
        return false;
    }
    const QJsonObject doc = jsonData().toObject();
    QJsonArray categories, products, filters, plates;
    if (!readRows(doc, u"categories"_s, categories) || !readRows(doc, u"products"_s, products) ||
        !readRows(doc, u"filters"_s, filters) || !readRows(doc, u"plateCategories"_s, plates)) {
        showErrorDialog(PARSE_ERROR);
        return false;
    }
    if (!_modifiedSince) {
        CategoryModel::instance().init(categories);
        ProductModel::instance().init(products);
        FilterModel::instance().init(filters);
        PlateModel::instance().init(plates);
        return true;
    }
    if (!categories.isEmpty()) {
        Log::log(u"updating categories"_s);
        for (const QJsonValue& row : categories) CategoryModel::instance().update(row.toObject());
    }
    if (!products.isEmpty()) {
        Log::log(u"updating products"_s);
        for (const QJsonValue& row : products) ProductModel::instance().update(row.toObject());
    }
    for (const QJsonValue& row : filters) FilterModel::instance().update(row.toObject());
    for (const QJsonValue& row : plates) PlateModel::instance().update(row.toObject());
    return true;
}

void ApiMasterData::onError() {
    showErrorDialog(L::i18n(Index::DIALOG_ERROR_API_MASTERDATA) + u" code: "_s +
                    QString::number(httpResponseCode()) + u" | debug: "_s +
                    (ConfigManager::debug() ? u"true"_s : u"false"_s) + u" | url: "_s +
                    urlRequest.url);
}

void ApiMasterData::beforeAnnounce() {
    _modifiedSince = deviceNow();
}

}  // namespace data
