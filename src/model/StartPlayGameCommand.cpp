// Builds the body, then the base sets head and body and stamps the time.
#include "model/StartPlayGameCommand.h"

namespace Command {

namespace {
std::shared_ptr<StartPlayGameCommand::Body> MakeBody(int32_t duration) {
    auto body = std::make_shared<StartPlayGameCommand::Body>();
    body->Duration = duration;
    return body;
}
}  // namespace

StartPlayGameCommand::StartPlayGameCommand(int32_t duration) : GameCommand(ECmdHead::StartPlay, MakeBody(duration)) {}

}  // namespace Command
