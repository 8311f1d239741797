// Chinese display names of the food kinds, used by the answer and replay screens.
#pragma once

#include <string>

#include "model/EFoodType.h"

namespace Model::Food {

class FoodName {
public:
    // "骨头", "竹子", "胡萝卜"; "Unknown" for any other value.
    static std::string ByType(EFoodType type);
};

}  // namespace Model::Food
