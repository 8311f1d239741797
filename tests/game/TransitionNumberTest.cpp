// The score header's number on the headless harness: the count at ten points a
// second in whole numbers with its pop, shake and score sound, the jump, a jump
// during a count, and where the header rests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "effects/SoundManager.h"
#include "effects/TransitionNumber.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scene/HeadViewBuilder.h"
#include "screens/HeadView.h"

namespace {
class TransitionNumberTest : public ::testing::Test {
protected:
    HeadlessPlatform platform;
    // Sixty frames a second against ten points a second gives six frames a point, which the frame
    // counts in these tests rest on: 30 points take 3 seconds, or 180 frames.
    Harness harness{60};
    LogCapture log;
    HeadView* head = nullptr;
    TransitionNumber* number = nullptr;
    Text* label = nullptr;
    SoundManager* sound = nullptr;

    // Builds the header under a canvas and takes the label from the same node as the number, so
    // text, scale and rotation are all read from one place. One frame runs before the test body.
    void SetUp() override {
        Node* canvas = harness.Root().AddChild("Canvas");
        canvas->AddComponent<Canvas>();
        head = BuildHeadView(canvas);
        number = head->_SorceText;
        label = number->GetNode()->GetComponent<Text>();
        sound = harness.Root().AddChild("SoundManager")->AddComponent<SoundManager>();
        harness.StepFrame();
    }
    bool ScoreSoundOn() const { return sound->_SorceSource->IsPlaying(); }
    Node* LabelNode() const { return number->GetNode(); }
    // strtol stops at the first character it cannot use, so "12.5" ends at the point and fails.
    // Empty text is turned away first, because there the end would already be the terminator and
    // pass. A minus sign is accepted.
    static bool IsWhole(const std::string& s) {
        if (s.empty()) return false;
        char* end = nullptr;
        std::strtol(s.c_str(), &end, 10);
        return *end == '\0';
    }
};
}  // namespace

TEST_F(TransitionNumberTest, ACountRunsAtTenPointsASecondInWholeNumbersThenRestsAtHalfSize) {
    struct Case {
        int32_t from, to;
        int64_t frames;
        const char* logged;
    };
    for (const Case c : {Case{0, 30, 180, "TransitionNumber actualDuration:3"},
                         Case{30, 10, 120, "TransitionNumber actualDuration:2"},
                         Case{5, 6, 6, "TransitionNumber actualDuration:0.1"}}) {
        SCOPED_TRACE(c.to);
        number->SetNum(c.from, false);
        harness.StepFrames(30);
        log.Clear();
        number->SetNum(c.to, true);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(ScoreSoundOn());
        int32_t shown = c.from;
        float largestTurn = 0;
        // Stops one frame short of the end, so the finishing frame can be stepped and checked on
        // its own below. For 5 to 6, five frames run here and the sixth ends the count.
        for (int64_t f = 1; f < c.frames; ++f) {
            harness.StepFrame();
            ASSERT_TRUE(IsWhole(label->text)) << label->text;
            const int32_t now = std::stoi(label->text);
            // Counting up, the target must not show before the end. Counting down it may: one
            // frame before the end, 30 to 10 stands at about 10.17, which already reads 10 without
            // its fraction.
            EXPECT_TRUE(c.to > c.from ? (now >= shown && now < c.to) : (now <= shown && now >= c.to)) << now;
            shown = now;
            largestTurn = std::max(largestTurn, std::fabs(LabelNode()->LocalRotation()));
            // Frame 12 is 0.2 seconds in. The six-frame count ends before this and skips the
            // check.
            if (f == 12) {
                EXPECT_EQ(LabelNode()->LocalScale().x, 1.0f) << "popped to full size";
            }
        }
        EXPECT_TRUE(number->IsCounting());
        EXPECT_TRUE(ScoreSoundOn());
        EXPECT_EQ(number->CurNum(), c.from) << "the start stays until the count ends";
        harness.StepFrame();
        EXPECT_FALSE(number->IsCounting());
        EXPECT_EQ(label->text, std::to_string(c.to));
        EXPECT_EQ(number->CurNum(), c.to);
        EXPECT_FALSE(ScoreSoundOn());
        EXPECT_EQ(LabelNode()->LocalRotation(), 0.0f);
        // The six-frame count is left out as too short to require a visible turn.
        if (c.frames >= 60) {
            EXPECT_GT(largestTurn, 1.0f) << "it shakes while it counts";
        }
        harness.StepFrames(12);
        EXPECT_EQ(LabelNode()->LocalScale().x, 0.5f);
    }
}

// An equal value still takes the counting path, with a duration of zero, and must end in the next
// update without leaving the sound on.
TEST_F(TransitionNumberTest, CountingToTheValueShownFinishesAtTheFirstUpdate) {
    number->SetNum(7, false);
    number->SetNum(7, true);
    EXPECT_TRUE(log.Contains("TransitionNumber actualDuration:0"));
    harness.StepFrame();
    EXPECT_FALSE(number->IsCounting());
    EXPECT_FALSE(ScoreSoundOn());
    EXPECT_EQ(label->text, "7");
}

TEST_F(TransitionNumberTest, AJumpShowsTheValueAtOnceAndStopsARunningCount) {
    head->SetSorce(12, false);
    EXPECT_EQ(label->text, "12");
    EXPECT_TRUE(log.Contains("TransitionNumber SetNum"));
    EXPECT_EQ(LabelNode()->LocalScale().x, 0.5f);

    head->SetSorce(42, true);
    // One second is ten points, so 12 has become 22 when the jump interrupts.
    harness.StepFrames(60);
    EXPECT_EQ(label->text, "22");
    head->SetSorce(100, false);
    EXPECT_EQ(label->text, "100");
    // Four seconds, longer than the two that were left of the count to 42, so a count still
    // running would have written its value by now.
    harness.StepFrames(240);
    EXPECT_EQ(label->text, "100") << "the stopped count does not write over the new value";
    EXPECT_EQ(number->CurNum(), 100);
    EXPECT_FALSE(ScoreSoundOn());
    EXPECT_EQ(LabelNode()->LocalScale().x, 0.5f);
    EXPECT_EQ(LabelNode()->LocalRotation(), 0.0f);

    // A new count taken up mid-way goes on from the number shown.
    head->SetSorce(110, true);
    // Half a second is five points, so the label is at 105. The new count then has 15 points to
    // go, which gives the 1.5 seconds logged; starting from 100 would give 2.
    harness.StepFrames(30);
    head->SetSorce(120, true);
    EXPECT_TRUE(log.Contains("TransitionNumber actualDuration:1.5"));
    harness.StepFrames(90);
    EXPECT_EQ(label->text, "120");
}

TEST_F(TransitionNumberTest, TheHeaderSitsAtTheTopCentreOfTheScreen) {
    const Vec3 at = head->GetNode()->Position();
    EXPECT_EQ(at.x, 0.0f);
    // Heights are measured from the centre of a 1920-high screen, so this asks for a place within
    // 200 units of the top edge.
    EXPECT_GT(at.y, 1920.0f / 2 - 200);
    EXPECT_GE(label->fontSize * 0.5f, 72.0f) << "large enough at half size";
}
