// One food item placed on the map in a level play. Shared by the engine's lists,
// the food command, the food-winner question and the food view.
#pragma once

#include <memory>

#include "model/EFoodType.h"

namespace Model::Food {

class Food {
public:
    explicit Food(EFoodType type) : Type(type) {}
    const EFoodType Type;
};

using FoodPtr = std::shared_ptr<Food>;

}  // namespace Model::Food
