// One event of a level play as the play engine raises it: its kind, its body
// record (none for FinishPlay) and the game-time moment it was made, from which
// a replay takes its spacing: a hidden window or a stalled frame, which moves the
// wall clock but not game time, leaves no gap in the replay. Commands and bodies
// are shared, never changed.
#pragma once

#include <cstdint>
#include <memory>

#include "model/ECmdHead.h"

namespace Command {

// Base of the body records nested in the command classes (`StartPlayGameCommand::Body`, ...).
struct GameCommandBody {
    virtual ~GameCommandBody() = default;
};

class GameCommand {
public:
    // Stamps DateTime with game time (100 ns ticks).
    GameCommand(ECmdHead eHead, std::shared_ptr<GameCommandBody> body);
    virtual ~GameCommand() = default;

    int64_t DateTime = 0;
    ECmdHead Head = ECmdHead::StartPlay;
    std::shared_ptr<GameCommandBody> Body;

    // The body as the record of one command class, or null when it is another.
    template <class B>
    std::shared_ptr<B> BodyAs() const {
        return std::dynamic_pointer_cast<B>(Body);
    }
};

using GameCommandPtr = std::shared_ptr<GameCommand>;

}  // namespace Command
