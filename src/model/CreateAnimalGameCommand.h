// An animal enters at a start point and walks to an end point.
#pragma once

#include <string>

#include "model/Animal.h"
#include "model/GameCommand.h"

namespace Command {

class CreateAnimalGameCommand : public GameCommand {
public:
    struct Body : GameCommandBody {
        Model::Animal::AnimalPtr Animal;
        std::string BeginPos;
        std::string EndPos;
    };
    CreateAnimalGameCommand(Model::Animal::AnimalPtr animal, std::string posBeginId, std::string posEndId);
};

}  // namespace Command
