#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

namespace views {

// The notice of an empty list: a message in a box, centred on the screen.
class ListEmpty : public platform::library::SymbolClip {
public:
    ListEmpty();
    QString typeName() const override { return QStringLiteral("ListEmpty"); }

    void init(const QString& text);

    const std::shared_ptr<platform::TextField>& tfText() const { return _tfText; }
    const std::shared_ptr<platform::Sprite>& mcBackground() const { return _mcBackground; }

private:
    std::shared_ptr<platform::TextField> _tfText;
    std::shared_ptr<platform::Sprite> _mcBackground;
};

}  // namespace views
