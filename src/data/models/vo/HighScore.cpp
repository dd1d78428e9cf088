/*
 * Reads high-score rows from JSON and builds the JSON body for a new one. The two shapes differ: a
 * row read carries the restaurant's name, a new entry its id.
 */
#include "data/models/vo/HighScore.h"

#include "core/ConfigManager.h"
#include "core/enum/RestaurantEnum.h"
#include "data/models/vo/JsonRead.h"
#include "data/models/vo/RecordSupport.h"

using namespace core;

namespace data {

HighScore::HighScore(const QJsonObject& json)
    : restaurantName(jsonread::text(json, "restaurantName")),
      userName(jsonread::text(json, "userName")),
      score(jsonread::uint32(json, "score")) {}

QJsonObject HighScore::entry(quint32 gameId, const QString& userName, quint32 score) {
    const RestaurantEnum* branch = ConfigManager::instance().restaurant;
    // QJsonValue has no unsigned constructor, so the unsigned numbers are widened to qint64, which
    // holds every quint32. Without a configured restaurant the id is 0.
    return QJsonObject{
        {"gameId", static_cast<qint64>(gameId)},
        {"restaurantId", branch ? branch->id : 0},
        {"userName", userName},
        {"score", static_cast<qint64>(score)},
        {"languageId", recordsupport::currentLanguageId()},
    };
}

}  // namespace data
