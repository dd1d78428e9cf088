#pragma once

#include "platform/library/Library.h"

#include <QtGlobal>

class HighScore;

// One row of a high-score list: place, name and score.
class HighScoreItem : public platform::library::SymbolClip {
public:
    HighScoreItem(const HighScore& entry, quint32 rank);
    QString typeName() const override { return QStringLiteral("HighScoreItem"); }

    void moveTo(double x, double y) { setPosition(x, y); }
};
