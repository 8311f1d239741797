// The countdown bar of an answer screen: whole seconds counting down in its
// text, the bar's width shrinking to nothing and a fire marker travelling to its
// target, all over the same time limit. StopAnima freezes the three where they are.
// Each of the last seconds shown (3, 2, 1) ticks; ShowTimeUp ends the countdown
// with an empty bar and "时间到" in place of the digits.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Tween.h"

class Text;

class CountDownLine : public Component {
public:
    Text* _CountDownText = nullptr;
    // The bar's rect; its width shrinks from its size at the start to 0.
    Node* _Pro = nullptr;
    Node* _Fire = nullptr;
    Node* _FireTarget = nullptr;

    // Starts the countdown for `duration` seconds; the digits show whole seconds.
    void SetData(float duration);
    Routine CountDown();
    void PlayAnima(float duration);
    void FireMove(float duration);
    void StopAnima();
    // Time is up: the countdown stops with the bar empty, the marker at its
    // target and "时间到" in the text.
    void ShowTimeUp();

    static constexpr const char* kTimeUpText = "时间到";
    // The last whole seconds that tick.
    static constexpr int32_t kTickSeconds = 3;

    int32_t AnswerDuration() const { return mAnswerDuration; }
    Vec2 ProOriginSize() const { return mProOriginSize; }

private:
    int32_t mAnswerDuration = 0;
    Vec2 mProOriginSize;
    TweenHandle mAnimaTween;
    TweenHandle mFireTween;
};
