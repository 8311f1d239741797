// The animal display-name table.
#include "model/AnimalName.h"

namespace Model::Animal {

// Maps an animal kind to fixed display text; the switch has no default, so only values outside the
// enum reach the last return.
std::string AnimalName::ByType(EAnimalType type) {
    switch (type) {
        case EAnimalType::Dog: return "小狗";
        case EAnimalType::Panda: return "熊猫";
        case EAnimalType::Rabbit: return "兔子";
        case EAnimalType::None: return "没有";
    }
    return "Unknown";
}

}  // namespace Model::Animal
