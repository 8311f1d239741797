// The last command of a level play: the last animal has arrived. It has no body.
#pragma once

#include "model/GameCommand.h"

namespace Command {

class FinishPlayGameCommand : public GameCommand {
public:
    FinishPlayGameCommand();
};

}  // namespace Command
