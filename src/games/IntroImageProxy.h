#pragma once

#include "platform/display/MovieClip.h"

#include <QtGlobal>

#include <memory>

namespace games {

class GameEnum;

// A game's intro picture with its intro text, built from the row of a game
// id; an id outside the table gives an empty clip.
class IntroImageProxy {
public:
    explicit IntroImageProxy(quint32 gameId);

    const std::shared_ptr<platform::MovieClip>& view() const { return _view; }
    void setY(double y) { _view->setY(y); }
    // Writes the row's intro text in the current language.
    void localize();

private:
    const GameEnum* _row;
    std::shared_ptr<platform::MovieClip> _view;
};

}  // namespace games
