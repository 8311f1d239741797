// Tweens: movements, scales, rotations, shakes, value and text reveals, advanced
// once a frame by the scene's TweenRunner. A tween is a short list of steps that
// each consume time and hand the leftover on, so a chain never loses part of a
// frame. A tween bound to a node dies with it. Kill() stops a tween without
// completing it (its completion callback does not run) and is safe to repeat.
// A tween starts counting in the frame after it was made and reads its start
// value when it first advances.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ease.h"
#include "platform/core/Math.h"

class Node;
struct TweenData;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenData> data) : mData(std::move(data)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Appends `next`'s steps after this tween's; `next` no longer runs by itself.
    TweenHandle& Append(TweenHandle next);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& AppendCallback(std::function<void()> callback);

    void Kill() const;
    bool IsActive() const;

private:
    std::weak_ptr<TweenData> mData;
};

class Tween {
public:
    static TweenHandle Move(Node* node, Vec3 worldTo, float seconds);
    static TweenHandle LocalMove(Node* node, Vec3 localTo, float seconds);
    static TweenHandle LocalMoveX(Node* node, float localX, float seconds);
    static TweenHandle Scale(Node* node, float scale, float seconds);
    static TweenHandle Scale(Node* node, Vec3 scale, float seconds);
    // To a local z-rotation, the shortest way round.
    static TweenHandle RotateZ(Node* node, float degrees, float seconds);
    // Shakes the local z-rotation about where it was and returns there.
    // `vibrato` shakes per second, `randomness` 0..180 degrees of direction change.
    static TweenHandle ShakeRotation(Node* node, float seconds, float strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
    // Shakes draw from a source of their own, seeded once per process; a second
    // run in the same process that must repeat the first seeds it again.
    static void SeedShakes(uint64_t seed = kShakeSeed);
    static constexpr uint64_t kShakeSeed = 0x5A4B;
    // Value tweens call `set` on every update; `target` may be null (an unbound tween).
    static TweenHandle Value(Node* target, float from, float to, float seconds, std::function<void(float)> set);
    static TweenHandle Value(Node* target, std::function<float()> from, float to, float seconds,
                             std::function<void(float)> set);
    static TweenHandle Value(Node* target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
    // Reveals `text` visible character by visible character; colour tags are never
    // cut and never count.
    static TweenHandle Text(Node* target, std::string text, float seconds,
                            std::function<void(const std::string&)> set);

    // Kills every tween bound to `node`, without completing them; returns how many.
    static int Kill(Node* node);
};
