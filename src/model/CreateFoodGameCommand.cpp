// Builds the body, then the base sets head and body and stamps the time.
#include "model/CreateFoodGameCommand.h"

namespace Command {

namespace {
std::shared_ptr<CreateFoodGameCommand::Body> MakeBody(Model::Food::FoodPtr food, std::string pos) {
    auto body = std::make_shared<CreateFoodGameCommand::Body>();
    body->Pos = std::move(pos);
    body->Food = std::move(food);
    return body;
}
}  // namespace

CreateFoodGameCommand::CreateFoodGameCommand(Model::Food::FoodPtr food, std::string pos)
    : GameCommand(ECmdHead::CreateFood, MakeBody(std::move(food), std::move(pos))) {}

}  // namespace Command
