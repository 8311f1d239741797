// Chinese display names of the animal kinds, used by the answer and replay screens.
#pragma once

#include <string>

#include "model/EAnimalType.h"

namespace Model::Animal {

class AnimalName {
public:
    // "小狗", "熊猫", "兔子", "没有" for None, "Unknown" for any other value.
    static std::string ByType(EAnimalType type);
};

}  // namespace Model::Animal
