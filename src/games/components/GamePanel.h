#pragma once

#include "platform/library/Library.h"

#include <functional>

namespace games {

// The base of the panels laid over the game page after a game: invisible at
// first, faded in over 0.3 s when put on screen, relabelled on each language
// change, and closed through the function the game page hands it.
class GamePanel : public platform::library::SymbolClip {
public:
    using Close = std::function<void(platform::DisplayObject& panel)>;
    static constexpr double FADE_SECONDS = 0.3;

protected:
    GamePanel(const QString& symbol, Close callback);

    virtual void localize() = 0;
    // Drops what the panel listens to; the base has stopped its own by then.
    virtual void cleanup() {}
    void callClose();
    // A caption of one of the panel's buttons, upper case.
    void setButtonLabel(const QString& button, const QString& text);
    std::shared_ptr<platform::Sprite> button(const QString& name, std::function<void()> onTap);

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    Close _callback;

protected:
    platform::Scope _scope;  // last
};

}  // namespace games
