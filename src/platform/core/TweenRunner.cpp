// The per-frame tween step loop.
#include "platform/core/TweenRunner.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Node.h"

// Each tween holds a cursor into its step list; Tick visits the tweens and Advance spends the
// frame's time on the steps from that cursor. Killing or finishing a tween only sets a flag, and
// its entry stays in the vector until the end of a Tick, so indexes hold while callbacks run.
std::shared_ptr<TweenData> TweenRunner::Add(Node* target, TweenStep step) {
    auto tween = std::make_shared<TweenData>();
    tween->target = target;
    tween->bound = target != nullptr;
    if (target) tween->targetLife = target->Life();
    tween->createdFrame = Clock::Main().Frame();
    tween->steps.push_back(std::move(step));
    mTweens.push_back(tween);
    return tween;
}

void TweenRunner::Tick(int64_t deltaMicros) {
    const int64_t frame = Clock::Main().Frame();
    const size_t count = mTweens.size();  // tweens made during this tick start next frame
    // Walks by index because a callback may call Add, and the push_back there can move the
    // vector's storage.
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenData> tween = mTweens[i];
        if (!tween->Alive() || tween->createdFrame >= frame) continue;
        Advance(tween, deltaMicros);
    }
    mTweens.erase(std::remove_if(mTweens.begin(), mTweens.end(), [](const auto& t) { return !t->Alive(); }),
                  mTweens.end());
}

void TweenRunner::Advance(const std::shared_ptr<TweenData>& tween, int64_t deltaMicros) {
    while (tween->current < tween->steps.size()) {
        TweenStep& step = tween->steps[tween->current];
        if (!step.begun) {
            step.begun = true;
            if (step.begin && !step.Gone()) step.begin();
            if (!tween->Alive()) return;
        }
        // With 16000 left in the frame and 10000 left in the step, the step takes 10000 and the
        // next one starts with 6000.
        const int64_t use = std::min(deltaMicros, step.durationMicros - step.elapsedMicros);
        step.elapsedMicros += use;
        deltaMicros -= use;
        if (step.apply && !step.Gone()) {
            // A step of zero length counts as complete, which also avoids dividing zero by zero.
            const float t = step.durationMicros > 0
                                ? static_cast<float>(static_cast<double>(step.elapsedMicros) / step.durationMicros)
                                : 1.0f;
            step.apply(step.eased ? ApplyEase(step.ease, t) : t);
            if (!tween->Alive()) return;
        }
        if (step.elapsedMicros < step.durationMicros) return;
        if (step.end && !step.Gone()) {
            auto end = step.end;  // the callback may append to or kill this tween
            end();
            if (!tween->Alive()) return;
        }
        ++tween->current;
    }
    // Set before the callback runs, so a KillTarget made from inside it neither counts nor kills
    // this finished tween.
    tween->done = true;
    if (tween->onComplete) {
        auto callback = std::move(tween->onComplete);
        callback();
    }
}

int TweenRunner::Count(const Node* target) const {
    int alive = 0;
    for (const auto& tween : mTweens) alive += tween->target == target && tween->Alive() ? 1 : 0;
    return alive;
}

// A null target matches the unbound tweens. Killed entries still show in the Count() without
// arguments until Tick removes them.
int TweenRunner::KillTarget(const Node* target) {
    int killed = 0;
    for (auto& tween : mTweens)
        if (tween->target == target && tween->Alive()) {
            tween->killed = true;
            ++killed;
        }
    return killed;
}

