// A number label that jumps to a value or counts to it, up or down, at SPEED
// units a second, popping to full size, shaking and playing the score sound
// while it counts; it rests at half size. Lives on the label's own node.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Tween.h"

class Text;

class TransitionNumber : public Component {
public:
    // Count speed in score units per second; the answer screens time their wait by it.
    static constexpr float SPEED = 10.0f;

    void Awake() override;

    void SetNum(int32_t num, bool isWithAnima);
    void PlayAnima(float duration);
    void OnPlayAnimaFinish();
    // Ends a running count at once at its target, as its end would; does
    // nothing when no count runs.
    void FinishCount();

    int32_t TargetNum() const { return mTargetNum; }
    int32_t CurNum() const { return mCurNum; }
    bool IsCounting() const { return mCountTween.IsActive(); }

private:
    Text* NumText();
    void Show(int32_t value);
    // A new value while a count runs: the count stops where it is.
    void StopCount(bool isWithAnima);

    Text* mNumText = nullptr;
    int32_t mTargetNum = 0;
    int32_t mCurNum = 0;
    int32_t mShownNum = 0;
    float mRestRotation = 0;
    TweenHandle mCountTween;
};
