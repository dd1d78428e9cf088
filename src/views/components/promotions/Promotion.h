#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <memory>

namespace data {
class ProductPromotion;
}  // namespace data

namespace views {

// One page of the promotions pager: the mark, the date line and the text with
// its value.
class Promotion : public platform::library::SymbolClip {
public:
    Promotion(double x, const data::ProductPromotion& promotion);
    QString typeName() const override { return QStringLiteral("Promotion"); }

private:
    std::shared_ptr<platform::TextField> _txtPromo;
    std::shared_ptr<platform::MovieClip> _icon;
};

}  // namespace views
