#pragma once

#include <QJsonObject>
#include <QString>

namespace data {

// One row of a game's high-score list.
class HighScore {
public:
    explicit HighScore(const QJsonObject& json);
    HighScore(QString restaurantName, QString userName, quint32 score)
        : restaurantName(std::move(restaurantName)), userName(std::move(userName)), score(score) {}

    // The body of a new entry: the game, this branch, the name as typed, the
    // score and the current language.
    static QJsonObject entry(quint32 gameId, const QString& userName, quint32 score);

    QString restaurantName;
    QString userName;
    quint32 score = 0;
};

}  // namespace data
