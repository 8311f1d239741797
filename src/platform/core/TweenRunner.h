// Advances the live tweens of a scene once a frame, in creation order, carrying
// each frame's leftover time from one step of a tween into the next.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ease.h"

class Node;

struct TweenStep {
    int64_t durationMicros = 0;
    int64_t elapsedMicros = 0;
    bool begun = false;
    bool eased = true;  // false for intervals and callbacks
    Ease ease = Ease::Default;
    std::function<void()> begin;             // reads start values
    std::function<void(float)> apply;        // eased progress 0..1
    std::function<void()> end;               // appended callbacks
    // A step appended from another node's tween keeps that node's life: once
    // the node is gone the step only lets its time pass.
    std::weak_ptr<const void> life;
    bool bound = false;
    bool Gone() const { return bound && life.expired(); }
};

struct TweenData {
    Node* target = nullptr;
    std::weak_ptr<const void> targetLife;
    bool bound = false;
    int64_t createdFrame = 0;
    bool killed = false;
    bool done = false;
    std::vector<TweenStep> steps;
    size_t current = 0;
    std::function<void()> onComplete;

    bool Alive() const { return !killed && !done && !(bound && targetLife.expired()); }
};

class TweenRunner {
public:
    std::shared_ptr<TweenData> Add(Node* target, TweenStep step);
    void Tick(int64_t deltaMicros);
    int KillTarget(const Node* target);
    size_t Count() const { return mTweens.size(); }
    // The live tweens of one target (compared by address only, so a target gone is fine).
    int Count(const Node* target) const;

private:
    static void Advance(const std::shared_ptr<TweenData>& tween, int64_t deltaMicros);
    std::vector<std::shared_ptr<TweenData>> mTweens;
};
