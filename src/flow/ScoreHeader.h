// The score header as the game manager drives it: it shows the score, jumping
// to it or counting up to it. The screens' HeadView is the one in the scene.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class ScoreHeader : public Component {
public:
    virtual void SetSorce(int32_t sorce, bool isWithAnima) = 0;
    virtual bool IsCounting() const = 0;
    // Ends a running count-up at once.
    virtual void FinishCount() = 0;
};
