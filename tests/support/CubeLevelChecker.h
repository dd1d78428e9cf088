#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

// Checks a cube level document against the form the game reads and the
// invariants the game relies on (all but solvability, which the solver proves).
// Each problem is one line naming its level (from 1), row and column.
class CubeLevelChecker {
public:
    static QStringList check(const QDomDocument& document);
};
