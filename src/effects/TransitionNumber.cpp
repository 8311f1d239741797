// The jump, the count with its pop, shake and sound, and the rest at half size.
#include "effects/TransitionNumber.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "effects/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kPopSeconds = 0.2f;
constexpr float kShakeStrength = 10.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
const Vec3 kRestScale{0.5f, 0.5f, 1.0f};
}  // namespace

void TransitionNumber::Awake() { mNumText = GetNode()->GetComponent<Text>(); }

// Looks the label up on demand, so a number set before Awake still reaches it.
Text* TransitionNumber::NumText() {
    if (!mNumText && GetNode()) mNumText = GetNode()->GetComponent<Text>();
    return mNumText;
}

void TransitionNumber::Show(int32_t value) {
    mShownNum = value;
    if (Text* text = NumText()) text->text = std::to_string(value);
}

void TransitionNumber::SetNum(int32_t num, bool isWithAnima) {
    // Stopping first moves mCurNum to the number on show, so the new count starts there. If a
    // count from 0 to 30 shows 12 and 42 is set, the distance is 30 and the time 3 seconds.
    if (IsCounting()) StopCount(isWithAnima);
    mTargetNum = num;
    if (!isWithAnima) {
        Log::Info("TransitionNumber SetNum");
        mCurNum = mTargetNum;
        Show(mTargetNum);
        return;
    }
    // The distance is taken without its sign, so counting down takes as long as counting up: 20 to
    // 55 and 55 to 20 both last 3.5 seconds.
    const float duration = static_cast<float>(std::abs(num - mCurNum)) / SPEED;
    Log::Info(fmt::format("TransitionNumber actualDuration:{0}", duration));
    PlayAnima(duration);
}

void TransitionNumber::StopCount(bool isWithAnima) {
    Node* node = GetNode();
    Tween::Kill(node);
    mCountTween = {};
    // The shake was cut off midway, so the label is turned back by hand. PlayAnima reads the
    // rotation again and would otherwise keep the tilt as the rest position.
    node->SetLocalRotation(mRestRotation);
    mCurNum = mShownNum;
    // When another count follows, the sound and scale are left alone, since PlayAnima takes both
    // over.
    if (!isWithAnima) {
        if (SoundManager* sound = SoundManager::Instance()) sound->StopSorceAudio();
        node->SetLocalScale(kRestScale);
    }
}

void TransitionNumber::PlayAnima(float duration) {
    Node* node = GetNode();
    mRestRotation = node->LocalRotation();
    Tween::Scale(node, Vec3::One(), kPopSeconds);
    mCountTween = Tween::Value(
                      node, [this] { return static_cast<float>(mCurNum); }, static_cast<float>(mTargetNum), duration,
                      [this](float value) { Show(static_cast<int32_t>(std::floor(value))); })
                      .SetEase(Ease::Linear)
                      .OnComplete([this] { OnPlayAnimaFinish(); });
    Tween::ShakeRotation(node, duration, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySorceAudio();
}

void TransitionNumber::FinishCount() {
    if (!IsCounting()) return;
    Node* node = GetNode();
    // Must come before OnPlayAnimaFinish, which starts the shrinking tween on the same node;
    // killing afterwards would leave the label large.
    Tween::Kill(node);  // the count, its pop and its shake
    mCountTween = {};
    node->SetLocalRotation(mRestRotation);
    OnPlayAnimaFinish();
}

void TransitionNumber::OnPlayAnimaFinish() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSorceAudio();
    Tween::Scale(GetNode(), kRestScale, kPopSeconds);
    // The next count measures its distance from here, as mCurNum does not move while a count runs.
    mCurNum = mTargetNum;
    Show(mCurNum);
}
