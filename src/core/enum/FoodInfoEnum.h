#pragma once

#include <QString>

#include <vector>

namespace core {

// The food-information flags. The icons are symbols of the library, named here:
// `onIconSymbol` a bitmap shared by all who show it, `offIconSymbol` a drawn
// symbol made anew per use. The screens build them from these names.
class FoodInfoEnum {
public:
    static const FoodInfoEnum VEGETARIAN;
    static const FoodInfoEnum VEGAN;
    static const FoodInfoEnum LACTOSE_FREE;
    static const FoodInfoEnum GLUTEN_FREE;

    static const std::vector<const FoodInfoEnum*>& values();
    static const FoodInfoEnum* byName(const QString& name);

    const QString name;
    const QString onIconSymbol;
    const QString offIconSymbol;

    FoodInfoEnum(const FoodInfoEnum&) = delete;
    FoodInfoEnum& operator=(const FoodInfoEnum&) = delete;

private:
    FoodInfoEnum(const char* name, const char* onIcon, const char* offIcon)
        : name(QString::fromUtf8(name)),
          onIconSymbol(QString::fromUtf8(onIcon)),
          offIconSymbol(QString::fromUtf8(offIcon)) {}
};

inline const FoodInfoEnum FoodInfoEnum::VEGETARIAN{"vegetarian", "bmVegetarian", "mcVegetarian"};
inline const FoodInfoEnum FoodInfoEnum::VEGAN{"vegan", "bmVegan", "mcVegan"};
inline const FoodInfoEnum FoodInfoEnum::LACTOSE_FREE{"lactoseFree", "bmLactoseFree",
                                                     "mcLactoseFree"};
inline const FoodInfoEnum FoodInfoEnum::GLUTEN_FREE{"glutenFree", "bmGlutenFree", "mcGlutenFree"};

}  // namespace core
