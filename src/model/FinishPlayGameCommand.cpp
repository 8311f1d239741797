// The finish command carries no body.
#include "model/FinishPlayGameCommand.h"

namespace Command {

FinishPlayGameCommand::FinishPlayGameCommand() : GameCommand(ECmdHead::FinishPlay, nullptr) {}

}  // namespace Command
