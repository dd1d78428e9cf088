#pragma once

#include "games/components/GamePanel.h"

#include <QtGlobal>

namespace games {

// The congratulation on a score that enters the high-score list: it names
// the score and the place, takes a name and saves the entry. It closes on the
// answer to its save, or on Cancel without saving; after a failed save it
// stays open with the name as typed. Send while its save still waits for the
// answer does nothing, so a slow answer does not store the entry twice.
class HighScoreForm : public GamePanel {
public:
    struct Arguments {
        quint32 gameId = 0;
        quint32 score = 0;
        quint32 rank = 0;
        Close callback;
    };

    // Throws std::invalid_argument naming the first argument that is missing or zero.
    explicit HighScoreForm(const Arguments& arguments);
    QString typeName() const override { return QStringLiteral("HighScoreForm"); }

    quint32 gameId() const { return _gameId; }
    quint32 restaurantId() const { return _restaurantId; }
    quint32 score() const { return _score; }
    quint32 rank() const { return _rank; }

protected:
    void localize() override;
    void cleanup() override;

private:
    void send();

    quint32 _gameId;
    quint32 _restaurantId = 0;
    quint32 _score;
    quint32 _rank;
    // The client's load of the last save, 0 before the first.
    quint64 _saveLoad = 0;
};

}  // namespace games
