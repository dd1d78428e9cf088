#pragma once

#include "platform/library/Library.h"

#include <QtGlobal>

namespace data {
class HighScore;
}  // namespace data

namespace games {

// One row of a high-score list: place, name and score.
class HighScoreItem : public platform::library::SymbolClip {
public:
    HighScoreItem(const data::HighScore& entry, quint32 rank);
    QString typeName() const override { return QStringLiteral("HighScoreItem"); }

    void moveTo(double x, double y) { setPosition(x, y); }
};

}  // namespace games
