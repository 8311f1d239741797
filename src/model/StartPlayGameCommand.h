// The first command of a level play: the opening wait, in whole seconds.
#pragma once

#include "model/GameCommand.h"

namespace Command {

class StartPlayGameCommand : public GameCommand {
public:
    struct Body : GameCommandBody {
        int32_t Duration = 0;
    };
    explicit StartPlayGameCommand(int32_t duration);
};

}  // namespace Command
