#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>

namespace games {

// The display side of a game: the clip the page adds to show it and removes
// afterwards.
class IOldGame {
public:
    virtual ~IOldGame() = default;
    virtual std::shared_ptr<platform::DisplayObject> view() const = 0;
};

}  // namespace games
