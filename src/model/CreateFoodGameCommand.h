// A food item is placed at a food point (note the argument order: food, point).
#pragma once

#include <string>

#include "model/Food.h"
#include "model/GameCommand.h"

namespace Command {

class CreateFoodGameCommand : public GameCommand {
public:
    struct Body : GameCommandBody {
        std::string Pos;
        Model::Food::FoodPtr Food;
    };
    CreateFoodGameCommand(Model::Food::FoodPtr food, std::string pos);
};

}  // namespace Command
