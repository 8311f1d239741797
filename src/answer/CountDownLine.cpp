// The digits routine and the two linear tweens of the countdown bar.
#include "answer/CountDownLine.h"

#include <string>

#include "effects/SoundManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

void CountDownLine::SetData(float duration) {
    mAnswerDuration = static_cast<int32_t>(duration);  // truncated toward zero
    if (_Pro) mProOriginSize = _Pro->size;
    StartRoutine(CountDown());
    PlayAnima(duration);
    FireMove(duration);
}

Routine CountDownLine::CountDown() {
    // N, N-1, ... 0 a second apart; the routine ends a second after showing 0.
    do {
        if (_CountDownText) _CountDownText->text = std::to_string(mAnswerDuration);
        if (mAnswerDuration >= 1 && mAnswerDuration <= kTickSeconds)
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayTickAudio();
        --mAnswerDuration;
        co_await WaitSeconds{1.0f};
    } while (mAnswerDuration >= 0);
}

void CountDownLine::PlayAnima(float duration) {
    if (!_Pro) return;
    Node* pro = _Pro;
    const Vec2 origin = mProOriginSize;
    mAnimaTween = Tween::Value(pro, 1.0f, 0.0f, duration, [pro, origin](float value) {
                      pro->size = {origin.x * value, origin.y};
                  }).SetEase(Ease::Linear);
}

void CountDownLine::FireMove(float duration) {
    if (!_Fire || !_FireTarget) return;
    // From where the marker stands to where its target is drawn now, each frame:
    // a new screen shape (a rotation) moves the target and the marker follows.
    Node* fire = _Fire;
    Node* target = _FireTarget;
    const Vec3 from = fire->Position();
    const Vec3 fromLocal = fire->Parent() ? fire->Parent()->WorldToLocal(from) : from;
    mFireTween = Tween::Value(fire, 0.0f, 1.0f, duration, [fire, target, fromLocal](float t) {
                     const Vec3 to = fire->Parent() ? fire->Parent()->WorldToLocal(target->Position())
                                                    : target->Position();
                     fire->SetLocalPosition(fromLocal + (to - fromLocal) * t);
                 }).SetEase(Ease::Linear);
}

void CountDownLine::StopAnima() {
    StopAllRoutines();
    mAnimaTween.Kill();
    mFireTween.Kill();
}

void CountDownLine::ShowTimeUp() {
    StopAnima();
    mAnswerDuration = -1;
    if (_Pro) _Pro->size = {0, mProOriginSize.y};
    if (_Fire && _FireTarget) _Fire->SetPosition(_FireTarget->Position());
    if (_CountDownText) _CountDownText->text = kTimeUpText;
}
