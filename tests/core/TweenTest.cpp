// Tweens on the fixed-step harness: timing and leftovers, eases, callbacks,
// kills, rotation the short way, shakes and the rich-text reveal.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Harness.h"
#include "platform/core/Tween.h"

namespace {
struct TweenTest : ::testing::Test {
    Harness harness{10};  // 0.1 s frames keep the numbers readable
    Node* node = harness.Root().AddChild("n");
};
}  // namespace

TEST_F(TweenTest, LinearMoveStartsTheFrameAfterItIsMadeAndArrivesOnTime) {
    Tween::Move(node, {100, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // Making the tween does not move the node. It first moves in the next step.
    EXPECT_FLOAT_EQ(node->Position().x, 0);
    harness.StepFrames(5);
    // Five steps of 0.1 s are half of the 1 s, so half of the 100.
    EXPECT_NEAR(node->Position().x, 50, 1e-3);
    harness.StepFrames(5);
    EXPECT_FLOAT_EQ(node->Position().x, 100);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::LocalMoveX(node, 100, 1.0f);
    harness.StepFrames(5);
    EXPECT_NEAR(node->LocalPosition().x, 75, 1e-3);  // t(2 - t) at one half
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenFirstAdvances) {
    Tween::Scale(node, 2.0f, 1.0f).SetEase(Ease::Linear);
    // From 0 to 2 the half-way value is 1. A start of 1 read when the tween was made would give
    // 1.5.
    node->SetLocalScale({0, 0, 0});  // changed after the tween was made, before it ran
    harness.StepFrames(5);
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 1e-4);
}

TEST_F(TweenTest, CompletionRunsOnceAtTheEnd) {
    int done = 0;
    TweenHandle h = Tween::Scale(node, 0.0f, 0.3f).OnComplete([&] { ++done; });
    // 0.2 s of the 0.3 s have passed. The next five steps run well past the end, where a repeated
    // callback would be counted.
    harness.StepFrames(2);
    EXPECT_EQ(done, 0);
    harness.StepFrames(5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillDoesNotRunTheCompletionCallbackAndIsSafeTwice) {
    int done = 0;
    TweenHandle h = Tween::Move(node, {10, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    harness.StepFrame();
    h.Kill();
    // The tween is already gone, so a second Kill through the same handle does nothing.
    h.Kill();
    harness.StepFrames(10);
    EXPECT_EQ(done, 0);
    // Kill leaves the node where the move had brought it and does not jump to the target.
    EXPECT_LT(node->Position().x, 10);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatNodesTweens) {
    Node* other = harness.Root().AddChild("other");
    Tween::LocalMoveX(node, 10, 1.0f);
    Tween::Scale(node, 3.0f, 1.0f);
    Tween::LocalMoveX(other, 10, 1.0f).SetEase(Ease::Linear);
    // Returns how many tweens it ended. No step has run yet, so the node's x stays at 0.
    EXPECT_EQ(Tween::Kill(node), 2);
    harness.StepFrames(10);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 10);
}

TEST_F(TweenTest, LeftoverTimeCarriesIntoTheNextStep) {
    // 0.25 s then 0.25 s at 0.1 s frames: the second step gets the first's 0.05 s leftover.
    std::vector<float> seen;
    // The setter is empty because just the time this step takes matters.
    auto first = Tween::Value(node, 0.0f, 1.0f, 0.25f, [](float) {}).SetEase(Ease::Linear);
    auto second = Tween::Value(node, 0.0f, 1.0f, 0.25f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    // From here second runs as a step of first's sequence, and first's handle stands for the whole
    // of it.
    first.Append(second);
    harness.StepFrames(3);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front(), 0.2f, 1e-4);  // 0.05 s of the 0.25 s step in frame 3
    // Five frames make 0.5 s, exactly the two steps of 0.25 s together.
    harness.StepFrames(2);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenTest, DelayAndIntervalsTakeTheirTime) {
    std::vector<int64_t> frames;
    // 0.3 s of delay, 0.2 s of tween and 0.2 s of interval make 0.7 s, so the callback runs on
    // frame 7.
    Tween::Value(node, 0.0f, 1.0f, 0.2f, [](float) {})
        .SetDelay(0.3f)
        .AppendInterval(0.2f)
        .AppendCallback([&] { frames.push_back(Clock::Main().Frame()); });
    harness.StepFrames(10);
    EXPECT_EQ(frames, std::vector<int64_t>{7});
}

TEST_F(TweenTest, RotateZTakesTheShortestWay) {
    node->SetLocalRotation(350);
    // From 350 to 10 the short way is +20 rather than -340, so the angle runs through 360 to 370
    // without being wrapped. The last check needs fmod for that reason.
    Tween::RotateZ(node, 10, 1.0f).SetEase(Ease::Linear);
    harness.StepFrames(5);
    EXPECT_NEAR(node->LocalRotation(), 360, 1e-3);
    harness.StepFrames(5);
    EXPECT_NEAR(std::fmod(node->LocalRotation(), 360.0f), 10, 1e-3);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthFadesAndReturnsHome) {
    // A finer step than the fixture's gives 60 samples over the 1 s shake.
    Harness h(60);
    Node* n = h.Root().AddChild("n");
    // A home angle other than 0 tells a return to the start from a reset to zero.
    n->SetLocalRotation(5);
    Tween::ShakeRotation(n, 1.0f, 10.0f, 10, 90, true);
    float maxEarly = 0, maxLate = 0;
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        h.StepFrame();
        const float off = std::abs(n->LocalRotation() - 5);
        EXPECT_LE(off, 10.0f + 1e-3);
        // Without this a shake that does not move at all would pass the limit on its strength.
        moved = moved || off > 1;
        if (i < 20) maxEarly = std::max(maxEarly, off);
        // The largest swing of the last 20 frames is compared with that of the first 20 to show
        // the fading.
        if (i >= 40) maxLate = std::max(maxLate, off);
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(maxLate, maxEarly);
    EXPECT_FLOAT_EQ(n->LocalRotation(), 5);
}

TEST_F(TweenTest, TextRevealNeverCutsATagNorCountsOne) {
    std::vector<std::string> shown;
    const std::string text = "有<color=#ffa500ff>几只熊猫</color>？";  // 6 visible characters
    // Six characters in 0.6 s come out at one per 0.1 s frame. Characters are counted, not their
    // UTF-8 bytes.
    Tween::Text(node, text, 0.6f, [&](const std::string& s) { shown.push_back(s); }).SetEase(Ease::Linear);
    harness.StepFrames(6);
    ASSERT_EQ(shown.size(), 6u);
    // The tag pair is already there, closed and empty, before any of the text inside it, so each
    // partial text is well formed.
    EXPECT_EQ(shown[0], "有<color=#ffa500ff></color>");
    EXPECT_EQ(shown[2], "有<color=#ffa500ff>几只</color>");
    EXPECT_EQ(shown.back(), text);
}

TEST_F(TweenTest, ATweenBoundToADestroyedNodeDiesWithIt) {
    int updates = 0;
    // The setter never touches the node. The tween is tied to it just by being given it as the
    // target.
    Tween::Value(node, 0.0f, 1.0f, 1.0f, [&](float) { ++updates; });
    harness.StepFrame();
    harness.GetScene().DestroyImmediate(node);
    harness.StepFrames(10);
    EXPECT_EQ(updates, 1);
}

TEST_F(TweenTest, CompletionMayDestroyTheTarget) {
    // The callback frees the node while its own tween is being finished, so nothing may use the
    // target after the callback returns.
    Tween::Move(node, {1, 0, 0}, 0.1f).OnComplete([&] { harness.GetScene().DestroyImmediate(node); });
    harness.StepFrames(3);
    EXPECT_EQ(harness.Root().Find("n"), nullptr);
}

TEST_F(TweenTest, AStepAppendedFromAnotherNodeIsSkippedOnceThatNodeIsDestroyed) {
    // The other node's move and completion would write to freed memory; this
    // node's own steps before and after keep their time and run.
    Node* other = harness.Root().AddChild("other");
    std::vector<int64_t> ownSteps;
    bool otherCompleted = false;
    auto own = Tween::LocalMoveX(node, 10, 0.2f).SetEase(Ease::Linear);
    // The appended step keeps its own target and its own completion callback, although it now runs
    // as part of own's sequence.
    own.Append(Tween::LocalMoveX(other, 50, 0.4f).OnComplete([&] { otherCompleted = true; }));
    own.AppendCallback([&] { ownSteps.push_back(Clock::Main().Frame()); });
    own.OnComplete([&] { ownSteps.push_back(Clock::Main().Frame()); });
    harness.StepFrames(3);  // the other node's move has begun
    ASSERT_GT(other->LocalPosition().x, 0);
    harness.GetScene().DestroyImmediate(other);
    harness.StepFrames(10);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 10);
    EXPECT_FALSE(otherCompleted);
    // The skipped step still takes its 0.4 s after the first 0.2 s, so the callback and the
    // completion both come on frame 6 and not right after the destruction on frame 3.
    EXPECT_EQ(ownSteps, (std::vector<int64_t>{6, 6}));
    EXPECT_FALSE(own.IsActive());
}
