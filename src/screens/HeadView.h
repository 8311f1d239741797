// The score header above every screen: its number is a TransitionNumber that
// jumps to a value or counts to it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class TransitionNumber;

class HeadView : public Component {
public:
    TransitionNumber* _SorceText = nullptr;

    void SetSorce(int32_t sorce, bool isWithAnima);
    bool IsCounting() const;
    // Ends a running count-up at once.
    void FinishCount();
};
