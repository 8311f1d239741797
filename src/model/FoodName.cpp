// The food display-name table.
#include "model/FoodName.h"

namespace Model::Food {

// Maps a food kind to fixed display text; only a value outside the enum gets past the switch.
std::string FoodName::ByType(EFoodType type) {
    switch (type) {
        case EFoodType::Food_Dog: return "骨头";
        case EFoodType::Food_Panda: return "竹子";
        case EFoodType::Food_Rabbit: return "胡萝卜";
    }
    return "Unknown";
}

}  // namespace Model::Food
