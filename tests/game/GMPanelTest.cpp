// The tuning screen in the real game: the 调参 button opens it with the live
// values, the sliders change the walking time and the interval at once (in
// their steps, within their ranges) and show them, the default button puts
// the defaults back, and every launch starts with the defaults again.
#include "MainSceneFixture.h"
#include "config/GameDefine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Slider.h"

namespace {
struct GMPanelTest : MainSceneFixture {
    Slider* SliderOf(const std::string& row) {
        Node* node = Find(row);
        Node* slider = node ? node->Find("Slider") : nullptr;
        return slider ? slider->GetComponent<Slider>() : nullptr;
    }
    std::string ValueOf(const std::string& row) {
        Node* node = Find(row);
        Node* value = node ? node->Find("Value") : nullptr;
        return value ? value->GetComponent<Text>()->text : "<no value>";
    }
    // Presses the slider's track at `t` (0 left end, 1 right end) and releases.
    void PressAt(const std::string& row, float t) {
        Slider* slider = SliderOf(row);
        ASSERT_NE(slider, nullptr);
        const Node& node = *slider->GetNode();
        const LocalRect r = LocalRect::Of(node);
        const Vec3 world = node.LocalToWorld({r.xMin + t * r.Width(), r.Center().y, 0});
        PointerScript::TapAt(Canvas::Of(&node)->WorldToScreen(world));
        harness->StepFrame();
    }
    void OpenTuning() {
        Tap("GMBtn");
        ASSERT_EQ(Top(), "GMPanel");
    }
};

struct PressCase {
    const char* row;
    float t;
    float value;
    const char* text;
};
// Walking time 1..12 in halves, interval 0.2..3 in tenths.
const std::vector<PressCase> kPresses = {
    {"AnimalMoveDuration", 0, 1, "1"},           {"AnimalMoveDuration", 1, 12, "12"},
    {"AnimalMoveDuration", 0.5f, 6.5f, "6.5"},  {"AnimalRefreshInterval", 0, 0.2f, "0.2"},
    {"AnimalRefreshInterval", 1, 3, "3"},       {"AnimalRefreshInterval", 0.5f, 1.6f, "1.6"},
};
}  // namespace

TEST_F(GMPanelTest, OpensWithTheLiveValues) {
    Launch();
    OpenTuning();
    EXPECT_EQ(SliderOf("AnimalMoveDuration")->Value(), 5.0f);
    EXPECT_EQ(SliderOf("AnimalRefreshInterval")->Value(), 1.0f);
    EXPECT_EQ(ValueOf("AnimalMoveDuration"), "5");
    EXPECT_EQ(ValueOf("AnimalRefreshInterval"), "1");
    EXPECT_EQ(GameDefine::AnimalMoveDuration, 5.0f);
    EXPECT_EQ(GameDefine::AnimalRefreshInterval, 1.0f);
}

TEST_F(GMPanelTest, PressingATrackSetsItsValueInStepsAndShowsIt) {
    Launch();
    OpenTuning();
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(std::string(c.row) + " at " + std::to_string(c.t));
        PressAt(c.row, c.t);
        EXPECT_EQ(SliderOf(c.row)->Value(), c.value);
        EXPECT_EQ(ValueOf(c.row), c.text);
        const float live = std::string(c.row) == "AnimalMoveDuration" ? GameDefine::AnimalMoveDuration
                                                                      : GameDefine::AnimalRefreshInterval;
        EXPECT_EQ(live, c.value);
    }
}

TEST_F(GMPanelTest, DraggingTheHandleFollowsTheFinger) {
    Launch();
    OpenTuning();
    Slider* slider = SliderOf("AnimalMoveDuration");
    const Vec2 handle = PointerScript::ScreenCenter(*slider->handleRect);
    const Vec2 right = PointerScript::ScreenCenter(*Find("AnimalMoveDuration")->Find("Max"));
    PointerScript::DragBetween(handle, {right.x + 200, handle.y}, 6);
    harness->StepFrames(2);
    EXPECT_EQ(GameDefine::AnimalMoveDuration, 12.0f);
    EXPECT_EQ(ValueOf("AnimalMoveDuration"), "12");
}

TEST_F(GMPanelTest, ALiveValueOutsideTheRangeIsClampedOnOpening) {
    Launch();
    GameDefine::AnimalMoveDuration = 40;
    GameDefine::AnimalRefreshInterval = 0.01f;
    OpenTuning();
    EXPECT_EQ(GameDefine::AnimalMoveDuration, 12.0f);
    EXPECT_EQ(GameDefine::AnimalRefreshInterval, 0.2f);
    EXPECT_EQ(ValueOf("AnimalMoveDuration"), "12");
    EXPECT_EQ(ValueOf("AnimalRefreshInterval"), "0.2");
}

TEST_F(GMPanelTest, TheDefaultButtonPutsEverythingBack) {
    Launch();
    OpenTuning();
    PressAt("AnimalMoveDuration", 1);
    PressAt("AnimalRefreshInterval", 0);
    GameDefine::ReviveCount = 3;
    Tap("DefaultBtn");
    EXPECT_EQ(GameDefine::AnimalMoveDuration, 5.0f);
    EXPECT_EQ(GameDefine::AnimalRefreshInterval, 1.0f);
    EXPECT_EQ(GameDefine::ReviveCount, 1.0f);
    EXPECT_EQ(SliderOf("AnimalMoveDuration")->Value(), 5.0f);
    EXPECT_EQ(SliderOf("AnimalRefreshInterval")->Value(), 1.0f);
    EXPECT_EQ(ValueOf("AnimalMoveDuration"), "5");
    EXPECT_EQ(ValueOf("AnimalRefreshInterval"), "1");
    // Already at the defaults: pressing again changes nothing and still shows them.
    Tap("DefaultBtn");
    EXPECT_EQ(ValueOf("AnimalMoveDuration"), "5");
}

TEST_F(GMPanelTest, TheTunedPaceActsOnTheNextPlayAndIsGoneAtTheNextLaunch) {
    // The first level's play, from the start button to its question, at a pace.
    auto framesToQuestion = [&] {
        Tap("StartBtn");
        const int64_t start = harness->Frames();
        EXPECT_TRUE(harness->StepUntil([&] { return Manager()->GetState() == EGameState::QuestionAnswer; }, 60 * 120));
        return harness->Frames() - start;
    };
    Launch();
    const int64_t normal = framesToQuestion();
    Launch();
    OpenTuning();
    PressAt("AnimalMoveDuration", 0);
    PressAt("AnimalRefreshInterval", 0);
    Tap("CloseBtn");
    harness->StepFrame();
    ASSERT_EQ(Top(), "MenuPanel");
    const int64_t quick = framesToQuestion();
    EXPECT_LT(quick, normal - 60 * 3);  // walking 4 s less, and shorter gaps
    Launch();
    EXPECT_EQ(GameDefine::AnimalMoveDuration, 5.0f);
    EXPECT_EQ(GameDefine::AnimalRefreshInterval, 1.0f);
}
