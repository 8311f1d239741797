// The tween kinds, each one step whose start value is read when it begins.
#include "platform/core/Tween.h"

#include <cmath>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/RichText.h"
#include "platform/core/Scene.h"
#include "platform/core/SeededRandom.h"
#include "platform/core/TweenRunner.h"

namespace {
// Each tween kind becomes a TweenStep: begin captures the start value, apply sets the value for a
// progress t, and Make hands the step to the runner of the target's scene, or of the current scene
// if the target has none. The returned TweenHandle refers weakly to the runner's data, and its
// chaining methods edit that list of steps. On an empty or expired handle they do nothing, so a
// chain stays valid even when the tween could not be made.
TweenRunner* RunnerFor(Node* node) {
    Scene* scene = node && node->GetScene() ? node->GetScene() : Scene::Current();
    if (!scene) Log::Error("Tween: no scene is running; the tween does not play");
    return scene ? &scene->Tweens() : nullptr;
}

// A null target is allowed here, as Value and Text may run without a node; the kinds that move a
// node check it with NeedNode first. Negative times count as zero.
TweenHandle Make(Node* target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    TweenRunner* runner = RunnerFor(target);
    if (!runner) return {};
    TweenStep step;
    step.durationMicros = std::max<int64_t>(0, Clock::ToMicros(seconds));
    step.begin = std::move(begin);
    step.apply = std::move(apply);
    return TweenHandle(runner->Add(target, std::move(step)));
}

bool NeedNode(const Node* node, const char* kind) {
    if (!node) Log::Error(std::string("Tween.") + kind + ": no node given; the tween does not play");
    return node != nullptr;
}

TweenHandle MakeVec(Node* node, float seconds, std::function<Vec3()> get, Vec3 to, std::function<void(Vec3)> set) {
    // begin and apply are separate closures, so the start value lives in a shared box that one
    // writes and the other reads.
    auto from = std::make_shared<Vec3>();
    return Make(
        node, seconds, [from, get] { *from = get(); }, [from, to, set](float t) { set(Lerp(*from, to, t)); });
}

// Shakes are decoration: they draw from a source of their own so that they never
// shift the game's shared random sequence.
SeededRandom& ShakeRandom() {
    static SeededRandom random(Tween::kShakeSeed);
    return random;
}
}  // namespace

void Tween::SeedShakes(uint64_t seed) { ShakeRandom() = SeededRandom(seed); }

TweenHandle Tween::Move(Node* node, Vec3 worldTo, float seconds) {
    if (!NeedNode(node, "Move")) return {};
    return MakeVec(
        node, seconds, [node] { return node->Position(); }, worldTo, [node](Vec3 v) { node->SetPosition(v); });
}

TweenHandle Tween::LocalMove(Node* node, Vec3 localTo, float seconds) {
    if (!NeedNode(node, "LocalMove")) return {};
    return MakeVec(
        node, seconds, [node] { return node->LocalPosition(); }, localTo, [node](Vec3 v) { node->SetLocalPosition(v); });
}

TweenHandle Tween::LocalMoveX(Node* node, float localX, float seconds) {
    if (!NeedNode(node, "LocalMoveX")) return {};
    return Value(
        node, [node] { return node->LocalPosition().x; }, localX, seconds, [node](float x) { node->SetLocalX(x); });
}

TweenHandle Tween::Scale(Node* node, float scale, float seconds) { return Scale(node, Vec3{scale, scale, scale}, seconds); }

TweenHandle Tween::Scale(Node* node, Vec3 scale, float seconds) {
    if (!NeedNode(node, "Scale")) return {};
    return MakeVec(
        node, seconds, [node] { return node->LocalScale(); }, scale, [node](Vec3 v) { node->SetLocalScale(v); });
}

TweenHandle Tween::RotateZ(Node* node, float degrees, float seconds) {
    if (!NeedNode(node, "RotateZ")) return {};
    auto from = std::make_shared<float>(0.0f);
    // The turn is worked out once, when the step begins. Apply adds a share of this fixed delta,
    // so the direction cannot flip halfway.
    auto delta = std::make_shared<float>(0.0f);
    return Make(
        node, seconds,
        [node, from, delta, degrees] {
            *from = node->LocalRotation();
            *delta = ShortestAngle(*from, degrees);
        },
        [node, from, delta](float t) { node->SetLocalRotation(*from + *delta * t); });
}

TweenHandle Tween::ShakeRotation(Node* node, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!NeedNode(node, "ShakeRotation")) return {};
    struct Shake {
        float origin = 0;
        std::vector<float> points;  // offsets at equal spacing, ending at 0
    };
    auto shake = std::make_shared<Shake>();
    auto begin = [node, shake, seconds, strength, vibrato, randomness, fadeOut] {
        shake->origin = node->LocalRotation();
        // Vibrato 10 over 0.5 seconds gives count 5, hence six points: zero, four offsets and a
        // closing zero. The minimum of 2 guarantees one real offset and keeps the fade's division
        // by count - 1 from dividing by zero.
        const int count = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * seconds)));
        // Randomness 90 gives a 0.25 chance of staying on the same side; 0 makes the shake change
        // sides at every point.
        const float keepSide = std::clamp(randomness, 0.0f, 180.0f) / 360.0f;  // chance of no side change
        float side = ShakeRandom().Range(0, 2) == 0 ? 1.0f : -1.0f;
        shake->points.assign(1, 0.0f);
        for (int i = 1; i < count; ++i) {
            if (ShakeRandom().Range(0.0f, 1.0f) >= keepSide) side = -side;
            // With count 5 the fade runs 1, 0.75, 0.5, 0.25, so the first swing is at full
            // strength and the closing zero continues the slope.
            const float fade = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(count - 1) : 1.0f;
            shake->points.push_back(side * strength * fade * ShakeRandom().Range(0.6f, 1.0f));
        }
        shake->points.push_back(0.0f);
    };
    auto apply = [node, shake](float t) {
        const auto& p = shake->points;
        const float at = t * static_cast<float>(p.size() - 1);
        // At t = 1 with six points, at is 5, but i is held to 4 so that p[i + 1] exists; the
        // fraction is then 1 and the node lands back on its origin.
        const size_t i = std::min(p.size() - 2, static_cast<size_t>(at));
        node->SetLocalRotation(shake->origin + Lerp(p[i], p[i + 1], at - static_cast<float>(i)));
    };
    TweenHandle h = Make(node, seconds, begin, apply);
    // The swings and their fade are already in the points, so another ease would bunch them in
    // time.
    return h.SetEase(Ease::Linear);
}

TweenHandle Tween::Value(Node* target, float from, float to, float seconds, std::function<void(float)> set) {
    return Value(target, [from] { return from; }, to, seconds, std::move(set));
}

// The getter runs when the step begins, so a delayed or appended tween starts from the value of
// that moment.
TweenHandle Tween::Value(Node* target, std::function<float()> from, float to, float seconds,
                         std::function<void(float)> set) {
    auto start = std::make_shared<float>(0.0f);
    return Make(
        target, seconds, [start, from] { *start = from(); }, [start, to, set](float t) { set(Lerp(*start, to, t)); });
}

TweenHandle Tween::Value(Node* target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return MakeVec(target, seconds, [from] { return from; }, to, std::move(set));
}

TweenHandle Tween::Text(Node* target, std::string text, float seconds, std::function<void(const std::string&)> set) {
    const size_t total = RichText::VisibleLength(text);
    // No real count equals SIZE_MAX, so the first apply calls set even when nothing is visible
    // yet.
    auto shown = std::make_shared<size_t>(SIZE_MAX);
    return Make(target, seconds, nullptr, [text = std::move(text), total, shown, set](float t) {
        // Ten visible characters at t = 0.25 show 2. The end takes total directly, so float
        // rounding cannot hold back the last character. Set is called only when the count changes.
        const size_t n = t >= 1.0f ? total : static_cast<size_t>(std::floor(t * static_cast<float>(total)));
        if (n == *shown) return;
        *shown = n;
        set(RichText::Reveal(text, n));
    });
}

int Tween::Kill(Node* node) {
    Scene* scene = node ? node->GetScene() : nullptr;
    return scene ? scene->Tweens().KillTarget(node) : 0;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // Changes only the steps present now, including ones taken in by Append; waits and callbacks
    // are not eased, and steps added later keep their own ease.
    if (auto data = mData.lock())
        for (auto& step : data->steps)
            if (step.eased) step.ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // A delay fits only before the first step has begun; later calls are ignored. Repeated calls
    // add up: 0.5 and then 0.25 wait 0.75 seconds. The wait goes in front, so the start value is
    // read after it.
    if (auto data = mData.lock(); data && data->current == 0 && !data->steps.front().begun) {
        TweenStep wait;
        wait.durationMicros = std::max<int64_t>(0, Clock::ToMicros(seconds));
        wait.eased = false;
        data->steps.insert(data->steps.begin(), std::move(wait));
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    // Holds one callback; a second call replaces the first.
    if (auto data = mData.lock()) data->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle next) {
    auto data = mData.lock();
    auto other = next.mData.lock();
    // Appending a tween to itself would grow the list while it is being walked, and then kill it.
    if (!data || !other || data == other) return *this;
    // The steps stay tied to their own target, which may go before this tween ends.
    auto tie = [&other](TweenStep& step) {
        // A step tied by an earlier Append keeps that tie, so nested sequences still follow each
        // step's first target.
        if (step.bound || !other->bound) return;
        step.bound = true;
        step.life = other->targetLife;
    };
    for (auto& step : other->steps) {
        tie(step);
        data->steps.push_back(std::move(step));
    }
    // The other tween's completion becomes a step at its place in the sequence, so it runs before
    // anything appended after it, not at the end of the whole tween.
    if (other->onComplete) {
        TweenStep call;
        call.eased = false;
        call.end = std::move(other->onComplete);
        tie(call);
        data->steps.push_back(std::move(call));
    }
    // Its steps have been moved out, so the emptied tween must not play on its own; handles to it
    // no longer control those steps.
    other->killed = true;
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    if (auto data = mData.lock()) {
        TweenStep wait;
        wait.durationMicros = std::max<int64_t>(0, Clock::ToMicros(seconds));
        wait.eased = false;
        data->steps.push_back(std::move(wait));
    }
    return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
    if (auto data = mData.lock()) {
        TweenStep call;
        call.eased = false;
        call.end = std::move(callback);
        data->steps.push_back(std::move(call));
    }
    return *this;
}

void TweenHandle::Kill() const {
    // Only marks the shared data, which is why a const handle can do it.
    if (auto data = mData.lock()) data->killed = true;
}

bool TweenHandle::IsActive() const {
    auto data = mData.lock();
    return data && data->Alive();
}
