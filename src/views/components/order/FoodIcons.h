#pragma once

#include "platform/display/Bitmap.h"
#include "platform/runtime/Context.h"

#include <map>
#include <memory>
#include <vector>

namespace core {
class FoodInfoEnum;
}  // namespace core

namespace views {

// The lit food icons: one shared picture per food type, so it stands in one
// place at a time and moves between the selected tile and the product detail.
class FoodIcons : public platform::Single<FoodIcons> {
public:
    static constexpr const char* kSingletonError = "Singleton - use FoodIcons.instance";

    // The food type's shared picture, named "_bmp" and the type's name.
    std::shared_ptr<platform::Bitmap> onIcon(const core::FoodInfoEnum* food);
    // Puts the shared picture on `parent` at (x, y), `size` px square, fully
    // opaque; taken from wherever it stood.
    std::shared_ptr<platform::Bitmap> place(const core::FoodInfoEnum* food,
                                            platform::DisplayObjectContainer& parent, double x,
                                            double y, double size);

    // Takes `icons` off `holder` where they still stand there (a picture that
    // another holder took meanwhile stays where it is) and forgets them.
    static void takeOff(std::vector<std::shared_ptr<platform::DisplayObject>>& icons,
                        platform::DisplayObjectContainer& holder);

private:
    std::map<const core::FoodInfoEnum*, std::shared_ptr<platform::Bitmap>> _icons;
};

}  // namespace views
