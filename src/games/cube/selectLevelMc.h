#pragma once

#include "platform/library/Library.h"

#include <QString>

namespace games {

// One place of the level select. From frame 1 it plays into its solved look
// (standing still on frame 1 it is locked); from frame 11 it shows an open
// level. It carries its level number (from 1) and shows it.
class selectLevelMc : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("selectLevelMc");
    static constexpr int SOLVED_FRAME = 1;
    static constexpr int OPEN_FRAME = 11;

    selectLevelMc();
    QString typeName() const override { return SYMBOL; }

    int currentLevel() const { return _currentLevel; }
    void setCurrentLevel(int level);

private:
    int _currentLevel = 0;
};

}  // namespace games
