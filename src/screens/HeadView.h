// The score header above every screen: its number is a TransitionNumber that
// jumps to a value or counts to it.
#pragma once

#include <cstdint>

#include "flow/ScoreHeader.h"

class TransitionNumber;

class HeadView : public ScoreHeader {
public:
    TransitionNumber* _SorceText = nullptr;

    void SetSorce(int32_t sorce, bool isWithAnima) override;
    bool IsCounting() const override;
    void FinishCount() override;
};
