#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"

namespace views {

// The notice of a page whose content could not be loaded: a message in a box
// that grows with it. Its origin is its top-left corner, so the page places it
// where its content would have stood.
class NoContent : public platform::library::SymbolClip {
public:
    static constexpr double WIDTH = 640;
    static constexpr double FADE_SECONDS = 0.5;

    explicit NoContent(const QString& text);
    QString typeName() const override { return QStringLiteral("NoContent"); }

    const std::shared_ptr<platform::TextField>& tfMessage() const { return _tfMessage; }
    // Fades the notice in from transparent; taken off the stage, it stops.
    void fadeIn();

protected:
    void onRemovedFromStage() override { _scope.clear(); }

private:
    std::shared_ptr<platform::TextField> _tfMessage;
    platform::Scope _scope;  // last
};

}  // namespace views
