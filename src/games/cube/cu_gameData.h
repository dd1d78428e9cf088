#pragma once

#include <QDomDocument>

namespace games {

// The cube puzzle's 22 levels, built into the program (assets/cube/levels.xml):
// they are game content, never downloaded nor stored on the device.
class cu_gameData {
public:
    cu_gameData() = delete;

    // The level document, parsed anew on every call, so no caller can change
    // what the next one reads.
    static QDomDocument getData();
};

}  // namespace games
