#pragma once

#include "data/api/AbstractApi.h"
#include "data/models/vo/HighScore.h"
#include "platform/runtime/Context.h"

#include <QJsonObject>
#include <QList>

namespace data {

// A game's high-score list of this branch, and the saving of a new entry. Every
// answer is announced on the one client, whichever call it answers.
class ApiHighScore : public AbstractApi, public platform::Single<ApiHighScore> {
public:
    static constexpr const char* kSingletonError = "Singleton... use ApiHighScore.instance";
    static constexpr int TOP_COUNTER = 10;

    ApiHighScore();
    // The second argument is taken for callers that pass one; it is not used.
    void fetch(quint32 gameId, const QVariant& unused = {});
    void save(const QJsonObject& entry);

    // The last list, highest score first (equal scores in the back-end's
    // order); empty at first, after a save and after an answer of 204.
    QList<HighScore> highScores;

protected:
    bool processResponse() override;
    void beforeAnnounce() override;
};

}  // namespace data
