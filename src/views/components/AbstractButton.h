#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace views {

// A base for drawn buttons with a caption: the caption takes no taps, so a tap
// on it is a tap on the button.
class AbstractButton : public platform::Sprite {
public:
    QString typeName() const override { return QStringLiteral("AbstractButton"); }
    const std::shared_ptr<platform::TextField>& tfLabel() const { return _tfLabel; }

protected:
    // Takes the drawn caption `tfLabel`, or makes an empty one.
    explicit AbstractButton(std::shared_ptr<platform::TextField> label = {});

private:
    std::shared_ptr<platform::TextField> _tfLabel;
};

}  // namespace views
