// Builds the body, then the base sets head and body and stamps the time.
#include "model/CreateAnimalGameCommand.h"

namespace Command {

namespace {
std::shared_ptr<CreateAnimalGameCommand::Body> MakeBody(Model::Animal::AnimalPtr animal, std::string begin,
                                                        std::string end) {
    auto body = std::make_shared<CreateAnimalGameCommand::Body>();
    body->Animal = std::move(animal);
    body->BeginPos = std::move(begin);
    body->EndPos = std::move(end);
    return body;
}
}  // namespace

CreateAnimalGameCommand::CreateAnimalGameCommand(Model::Animal::AnimalPtr animal, std::string posBeginId,
                                                 std::string posEndId)
    : GameCommand(ECmdHead::CreateAnimal, MakeBody(std::move(animal), std::move(posBeginId), std::move(posEndId))) {}

}  // namespace Command
