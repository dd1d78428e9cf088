#pragma once

#include "games/gamelib/GameSet.h"
#include "platform/runtime/Scope.h"

// Stands in for a game that is not built yet: it ends each game at once, on
// the next turn after start(), with the end event of its game and no score.
class PlaceholderGameSet : public GameSet {
public:
    explicit PlaceholderGameSet(const QString& endEvent);
    QString typeName() const override { return QStringLiteral("PlaceholderGameSet"); }

    int score() const override { return 0; }
    void reset() override { _end.clear(); }
    void start() override;
    void destroy() override { _end.clear(); }

private:
    QString _endEvent;
    platform::Scope _end;  // last
};
