// Names of the food kinds.
#include "model/EFoodType.h"

namespace Model::Food {

std::string_view ToString(EFoodType type) {
    switch (type) {
        case EFoodType::Food_Dog: return "Food_Dog";
        case EFoodType::Food_Panda: return "Food_Panda";
        case EFoodType::Food_Rabbit: return "Food_Rabbit";
    }
    return {};
}

}  // namespace Model::Food
