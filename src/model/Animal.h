// One animal of a level play: its kind and whether it carries its own food when
// it enters the map. Created and set up by the play engine, then shared (never
// changed) by the engine's lists, the commands, the questions and the views.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/EAnimalType.h"

namespace Model::Animal {

class Animal {
public:
    EAnimalType Type = EAnimalType::Dog;
    bool IsWithFood = false;

    // The animal key: the kind's name and the flag, "Dog_True", "Rabbit_False".
    static std::string UnParse(const Animal& animal);
    // The inverse of UnParse: a new animal, or null for a key that is not
    // exactly a kind's name and "True"/"False" (any letter case) joined by "_".
    static std::shared_ptr<Animal> Parse(std::string_view key);
};

using AnimalPtr = std::shared_ptr<Animal>;

}  // namespace Model::Animal
