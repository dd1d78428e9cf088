/*
 * Loads and saves high scores over one shared request record, with highScores as the result of the
 * latest answer. A list answer is parsed and sorted in processResponse(); beforeAnnounce() then
 * empties the list for answers whose body is not read.
 */
#include "data/api/ApiHighScore.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "data/api/ApiEndpoints.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace core;

namespace data {

ApiHighScore::ApiHighScore() = default;

void ApiHighScore::fetch(quint32 gameId, const QVariant&) {
    auto& config = ConfigManager::instance();
    if (!config.restaurant) return;
    // Headers and timeout are set anew by both calls; otherwise a fetch after a save would inherit
    // its day code and its 30-second wait.
    urlRequest.headers = {standingHeader(), acceptHeader()};
    urlRequest.idleTimeout = IDLE_TIMEOUT;
    send(ApiEndpoints::HIGH_SCORES, config.getUrl(3) + u"/Games/Highscore/"_s +
                                        QString::number(gameId) + QLatin1Char('/') +
                                        QString::number(config.restaurant->id) + u"?topCounter="_s +
                                        QString::number(TOP_COUNTER));
}

void ApiHighScore::save(const QJsonObject& entry) {
    const QByteArray body = QJsonDocument(entry).toJson(QJsonDocument::Compact);
    Log::log(u"save highscore: "_s + QString::fromUtf8(body));
    urlRequest.headers = {standingHeader(), dayCodeHeader()};
    // A save waits as long as an order.
    urlRequest.idleTimeout = SAVE_IDLE_TIMEOUT;
    send(ApiEndpoints::HIGH_SCORE_SAVE, ConfigManager::instance().getUrl(3) + u"/Games/Highscore"_s,
         body);
}

bool ApiHighScore::processResponse() {
    highScores.clear();
    // An unreadable body shows the alert and is still announced, with the list already emptied.
    if (!parseData()) {
        onError();  // the endpoint's alert
        return true;
    }
    for (const QJsonValue& row : jsonData().toArray()) highScores.append(HighScore(row.toObject()));
    // Scores 50, 80, 50 become 80, 50, 50, and the stable sort keeps the two 50s in the order
    // received.
    std::stable_sort(highScores.begin(), highScores.end(),
                     [](const HighScore& a, const HighScore& b) { return a.score > b.score; });
    return true;
}

void ApiHighScore::beforeAnnounce() {
    // Neither a save nor a 204 reaches processResponse(), so the old list would survive without
    // this.
    if (_endpoint.method == ApiEndpoints::HIGH_SCORE_SAVE.method || httpResponseCode() == 204)
        highScores.clear();
}

}  // namespace data
