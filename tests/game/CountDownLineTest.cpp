// The countdown bar on its own: whole-second digits for a fractional limit, the
// bar and the marker over the whole limit, and the freeze.
#include <gtest/gtest.h>

#include "answer/CountDownLine.h"
#include "platform/core/Harness.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

namespace {
// Wires the component's nodes by hand, without a scene. The bar is 600 wide and the marker goes
// from x 300 to -300, also 600, so after a fraction p of the limit the width is 600 - 600p and the
// marker stands at 300 - 600p.
struct CountDownLineTest : ::testing::Test {
    Harness harness{60};
    CountDownLine* line = nullptr;

    void SetUp() override {
        Node* node = harness.Root().AddChild("CountDownLine");
        line = node->AddComponent<CountDownLine>();
        line->_CountDownText = node->AddChild("Digits")->AddComponent<Text>();
        line->_Pro = node->AddChild("Fill");
        line->_Pro->size = {600, 40};
        line->_Fire = node->AddChild("Fire");
        line->_Fire->SetLocalPosition({300, 20, 0});
        line->_FireTarget = node->AddChild("FireTarget");
        line->_FireTarget->SetLocalPosition({-300, 20, 0});
    }
    std::string Digits() const { return line->_CountDownText->text; }
    float Width() const { return line->_Pro->size.x; }
    float FireX() const { return line->_Fire->Position().x; }
};
}  // namespace

TEST_F(CountDownLineTest, AFractionalLimitShowsWholeSecondsWhileTheBarRunsTheWholeLimit) {
    line->SetData(2.5f);
    EXPECT_EQ(line->ProOriginSize().x, 600);
    // Read at 0, 1 and 2 s. The digits start from the whole part of 2.5 and drop by one per second
    // passed.
    const char* expected[] = {"2", "1", "0"};
    for (const char* digits : expected) {
        EXPECT_EQ(Digits(), digits);
        harness.StepFrames(60);
    }
    // At 3 s the digits ended at 0 (from 2 s on); the bar emptied at 2.5 s.
    EXPECT_EQ(Digits(), "0");
    EXPECT_EQ(Width(), 0);
    EXPECT_EQ(line->_Pro->size.y, 40) << "only the width shrinks";
    EXPECT_FLOAT_EQ(FireX(), -300);
}

TEST_F(CountDownLineTest, TheBarAndTheMarkerMoveLinearly) {
    line->SetData(4.0f);
    harness.StepFrames(60);
    // One second of four is a quarter: 600 - 150 = 450 wide, marker at 300 - 150 = 150.
    EXPECT_NEAR(Width(), 450, 0.01f);
    EXPECT_NEAR(FireX(), 150, 0.01f);
    harness.StepFrames(120);
    EXPECT_NEAR(Width(), 150, 0.01f);
    EXPECT_NEAR(FireX(), -150, 0.01f);
}

TEST_F(CountDownLineTest, StopAnimaFreezesDigitsBarAndMarkerWhereTheyAre) {
    line->SetData(5.0f);
    // 90 frames are 1.5 s of 5, so the bar keeps 0.7 of its width, 420. One whole second has
    // passed, hence "4", although 3.5 s remain.
    harness.StepFrames(90);
    line->StopAnima();
    const float width = Width();
    const float fireX = FireX();
    EXPECT_EQ(Digits(), "4");
    // Longer than what was left of the limit, so a countdown still running would have reached its
    // end.
    harness.StepSeconds(6);
    EXPECT_EQ(Digits(), "4");
    EXPECT_EQ(Width(), width);
    EXPECT_EQ(FireX(), fireX);
    EXPECT_NEAR(width, 600 * 0.7f, 0.01f);
}
