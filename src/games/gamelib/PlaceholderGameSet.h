#pragma once

#include "games/gamelib/GameSet.h"
#include "platform/runtime/Scheduler.h"

// Stands in for a game that is not built yet: it ends each game at once, on
// the next turn after start(), with the end event of its game and no score.
class PlaceholderGameSet : public GameSet {
public:
    explicit PlaceholderGameSet(const QString& endEvent);
    ~PlaceholderGameSet() override;
    QString typeName() const override { return QStringLiteral("PlaceholderGameSet"); }

    int score() const override { return 0; }
    void reset() override;
    void start() override;
    void destroy() override;

private:
    void cancel();

    QString _endEvent;
    platform::TaskId _end = 0;
};
