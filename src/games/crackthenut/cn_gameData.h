#pragma once

#include <QDomDocument>

namespace games {

// Crack the nut's level table, built into the program
// (assets/crackthenut/levels.xml): game content, never downloaded.
class cn_gameData {
public:
    cn_gameData() = delete;

    // The level document, parsed anew on every call.
    static QDomDocument getData();
};

}  // namespace games
