// A countdown label for the opening wait of a level's play: it shows the whole
// seconds left, one a second, ticking on each of the last three, and removes
// itself after the last.
#pragma once

#include <cstdint>

#include "model/GameCommand.h"
#include "platform/core/Component.h"

class Text;

class StartCountDownView : public Component {
public:
    Text* _CountDownText = nullptr;

    // A StartPlay command; its Duration is the number of seconds to count.
    void SetData(const Command::GameCommandPtr& cmd);

    // The last whole seconds that tick.
    static constexpr int32_t kTickSeconds = 3;

private:
    Routine CountDown();
    int32_t mDruation = 0;
};
