#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/library/Library.h"

#include <QImage>

namespace views {

// The filler at the end of a list: a background box, optionally with one
// picture in its bottom-right corner.
class Spacer : public platform::library::SymbolClip {
public:
    Spacer();
    QString typeName() const override { return QStringLiteral("Spacer"); }

    // A negative width means the screen's width.
    void resize(double height, double width = -1);
    void setBackgroundColor(std::uint32_t rgb);
    void setBottomImage(const QImage& image);

    const std::shared_ptr<platform::Sprite>& mcBackground() const { return _mcBackground; }
    const std::shared_ptr<platform::Bitmap>& picture() const { return _picture; }

private:
    void align();

    std::shared_ptr<platform::Sprite> _mcBackground;
    std::shared_ptr<platform::Bitmap> _picture;
    platform::Scope _scope;
};

}  // namespace views
