// Command construction: the time stamp.
#include "model/GameCommand.h"

#include "platform/core/Clock.h"

namespace Command {

GameCommand::GameCommand(ECmdHead eHead, std::shared_ptr<GameCommandBody> body)
    : DateTime(Clock::Main().GameTicks()), Head(eHead), Body(std::move(body)) {}

}  // namespace Command
