// The menu through its real template: the best score, which start-level
// switches are offered and which is on, what the start button sets up, and the
// moving sky.
#include <cmath>

#include "MenuResultFixture.h"

#include "platform/backend/KeyQueue.h"
#include "platform/ui/Toggle.h"
#include "screens/MenuBackGroundView.h"
#include "screens/StartFromToggle.h"

using menu_result::MenuResultFixture;

namespace {
// Bands of six levels; the third may not be started from.
const std::vector<PassedLevelDescCfg> kBands = {{1, 7, "第1-6关：初来乍到", true, false},
                                                {7, 13, "第7-12关：小试身手", true, true},
                                                {13, 19, "第13-18关：渐入佳境", false, true},
                                                {19, 25, "第19-24关：眼疾手快", true, true}};

// Tests store a record, boot and then look at the menu. Boot runs one frame, and most tests step
// another before reading the switches, because the menu's components start only then.
struct MenuPanelTest : MenuResultFixture {
    // The switches shown, in order: label, level, on.
    struct Shown {
        std::string label;
        int32_t level;
        bool on;
        // Lets whole lists be compared in one check, so a wrong order, label, level or state fails
        // alike. The operator below makes a failure readable, as label/level/on.
        friend bool operator==(const Shown&, const Shown&) = default;
        friend std::ostream& operator<<(std::ostream& os, const Shown& s) {
            return os << s.label << "/" << s.level << (s.on ? "/on" : "/off");
        }
    };
    std::vector<Shown> Switches() {
        std::vector<StartFromToggle*> toggles;
        canvasNode->GetComponentsInChildren(toggles, false);
        std::vector<Shown> shown;
        for (auto* t : toggles) shown.push_back({t->_LevelText->text, t->Level, t->_Toggle->IsOn()});
        return shown;
    }
    // Gives null when no active switch has that level, so callers check the result before they tap
    // it.
    Node* SwitchFor(int32_t level) {
        std::vector<StartFromToggle*> toggles;
        canvasNode->GetComponentsInChildren(toggles, false);
        for (auto* t : toggles)
            if (t->Level == level) return t->GetNode();
        return nullptr;
    }
};
}  // namespace

TEST_F(MenuPanelTest, ANewPlayerSeesBestScoreZeroNoSwitchesAndStartsAtLevelOne) {
    Boot(Levels(30), kBands);
    harness.StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(TextOf("MaxSorceText"), "最高分：0");
    EXPECT_TRUE(Switches().empty());
    Tap("StartBtn");
    EXPECT_TRUE(log.Contains("OnStartBtnCilcked"));
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
    EXPECT_EQ(Top(), "FightPanel");
    // With no switch to choose from, the start level is stored as 0, and 0 plays as level 1. The
    // record in memory and the stored one are both checked, as the tap has to write the choice
    // through.
    EXPECT_EQ(gm->Record().StartLevel, 0);
    EXPECT_EQ(Saved().StartLevel, 0);
    EXPECT_EQ(gm->Record().CurLevel, 1);
    EXPECT_EQ(gm->Record().CurSorce, 0);
}

TEST_F(MenuPanelTest, TheFirstMenuShowsTheStoredBestScore) {
    // The first menu is up before the manager loads the record: it loads it itself.
    Store({.CurLevel = 4, .MaxPassedLevel = 4, .CurSorce = 6, .MaxSorce = 57});
    Boot(Levels(30), kBands);
    EXPECT_EQ(TextOf("MaxSorceText"), "最高分：57");
}

namespace {
// One stored record and the switches it should bring up. A band is reached once the highest passed
// level is at least its first level.
struct Offer {
    const char* name;
    int32_t maxPassedLevel;
    int32_t startLevel;
    std::vector<std::pair<int32_t, bool>> shown;  // level, on
};
struct StartLevelSwitchTest : MenuPanelTest, ::testing::WithParamInterface<Offer> {};
}  // namespace

TEST_P(StartLevelSwitchTest, OffersTheReachedStartBandsWithTheSavedOneOn) {
    const Offer& offer = GetParam();
    Store({.CurLevel = 1, .MaxPassedLevel = offer.maxPassedLevel, .StartLevel = offer.startLevel});
    Boot(Levels(30), kBands);
    harness.StepFrame();
    // The table names only levels; the labels come from the bands themselves, so the check also
    // proves that a switch carries its own band's text.
    std::vector<Shown> expected;
    for (const auto& [level, on] : offer.shown)
        for (const auto& band : kBands)
            if (band.MinLevel == level) expected.push_back({band.Desc, level, on});
    EXPECT_EQ(Switches(), expected);
    EXPECT_TRUE(log.Contains("StartFromToggleGroupView MaxPassedLevel:" + std::to_string(offer.maxPassedLevel)));
}

// With 6 passed, the band from 7 is out of reach, and a single band offers no choice, so nothing
// is shown; 7 is just enough for two. With 20 passed, the band from 13 is reached but left out. A
// saved 5 lies inside the first band, yet turns nothing on, since a switch matches by its band's
// first level alone.
INSTANTIATE_TEST_SUITE_P(
    Menu, StartLevelSwitchTest,
    ::testing::Values(Offer{"OneBandReachedShowsNone", 6, 1, {}},
                      Offer{"TwoBandsShowBothWithTheSavedOneOn", 7, 7, {{1, false}, {7, true}}},
                      Offer{"ABandThatIsNoStartIsLeftOut", 20, 19, {{1, false}, {7, false}, {19, true}}},
                      Offer{"ASavedLevelWithoutABandLeavesAllOff", 12, 5, {{1, false}, {7, false}}},
                      Offer{"ASavedZeroReadsAsLevelOne", 12, 0, {{1, true}, {7, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// The saved start level and the tap go in; the stored start level, the level played and the score
// at its start are expected to come out.
struct Choice {
    const char* name;
    int32_t savedStart;
    int32_t tapped;  // the switch tapped before the start button, 0 for none
    int32_t startLevel, curLevel, curSorce;
};
struct StartChoiceTest : MenuPanelTest, ::testing::WithParamInterface<Choice> {};
}  // namespace

TEST_P(StartChoiceTest, TheStartButtonStoresTheChoiceAndStartsThereWithTheScoresBelow) {
    const Choice& c = GetParam();
    // The stored current level 3 and score 4 match none of the expected results, so the checks
    // show that the start button replaces them.
    Store({.CurLevel = 3, .MaxPassedLevel = 20, .CurSorce = 4, .MaxSorce = 40, .StartLevel = c.savedStart});
    std::vector<LevelCfgPtr> levels;
    // Different points for each level make the sum reveal where the start was: starting at level 7
    // gives 1 + 2 + ... + 6 = 21, starting at level 19 gives 18 * 19 / 2 = 171.
    for (int i = 1; i <= 30; ++i) levels.push_back(Level(i));  // level i is worth i points
    Boot(levels, kBands);
    harness.StepFrame();
    if (c.tapped) {
        // Looked up before the tap, because a switch is offered only for a reached band that may
        // be started from; with 20 passed these are 1, 7 and 19.
        Node* node = SwitchFor(c.tapped);
        ASSERT_NE(node, nullptr);
        // The tap is only queued here; the next frame delivers it, and the choice has to be in
        // before the start button is tapped.
        PointerScript::Tap(*node);
        harness.StepFrame();
        EXPECT_TRUE(log.Contains("StartFromToggle StartLevel:" + std::to_string(c.tapped)));
    }
    Tap("StartBtn");
    EXPECT_EQ(Saved().StartLevel, c.startLevel);
    EXPECT_EQ(gm->Record().CurLevel, c.curLevel);
    EXPECT_EQ(gm->Record().CurSorce, c.curSorce);
    EXPECT_EQ(gm->Record().CurSorce, gm->GetTotalSorce(c.curLevel));
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
    EXPECT_TRUE(log.Contains("++++++++++++++++++++++++++CurLevel:" + std::to_string(c.curLevel)));
}

// In the last case no band begins at the saved 5, so no switch is on. The button then stores 0
// over the 5 and play starts at level 1 with no points.
INSTANTIATE_TEST_SUITE_P(Menu, StartChoiceTest,
                         ::testing::Values(Choice{"SavedSwitchAsItIs", 7, 0, 7, 7, 21},
                                           Choice{"SwitchedBackToLevelOne", 19, 1, 1, 1, 0},
                                           Choice{"SwitchedUpToLevelNineteen", 1, 19, 19, 19, 171},
                                           Choice{"NoneOnStoresZeroAndPlaysLevelOne", 5, 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPanelTest, AStartTapInTheMenusFirstFrameStillReadsTheSavedSwitch) {
    // The saved 7 differs from both fallbacks, 0 for no switch and 1 for the first band, so a
    // start button that missed the saved switch would show up in the checks.
    Store({.MaxPassedLevel = 10, .StartLevel = 7});
    Boot(Levels(30), kBands);
    Tap("StartBtn");  // delivered before the menu's components first start
    EXPECT_EQ(Saved().StartLevel, 7);
    EXPECT_EQ(gm->Record().CurLevel, 7);
}

TEST_F(MenuPanelTest, AnotherMenuAfterALossIsBuiltAfresh) {
    Boot(Levels(30), kBands);
    harness.StepFrame();
    EXPECT_TRUE(Switches().empty());
    // Changed in the manager's record after the first menu was built, so only a menu built anew
    // can show these values.
    gm->Record().MaxPassedLevel = 8;  // as if the player had come this far
    gm->Record().MaxSorce = 16;
    StartAndLose();
    // StartAndLose has already waited until the loss screen takes taps; before that this tap would
    // be ignored.
    Tap("BackMenuBtn");
    harness.StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(TextOf("MaxSorceText"), "最高分：16");
    // The first start had no switches and stored 0, which reads as level 1, so the first band is
    // on. With 8 passed, the band from 7 is the last one reached.
    EXPECT_EQ(Switches(), (std::vector<Shown>{{kBands[0].Desc, 1, true}, {kBands[1].Desc, 7, false}}));
}

namespace {
struct MenuButtonCase {
    const char* button;
    const char* panel;
};
struct MenuButtonTest : MenuPanelTest, ::testing::WithParamInterface<MenuButtonCase> {};
}  // namespace

TEST_P(MenuButtonTest, OpensItsScreenOverTheMenu) {
    Boot(Levels(3));
    Tap(GetParam().button);
    EXPECT_EQ(Top(), GetParam().panel);
    // Opening a screen over the menu must not start the game.
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuButtonTest,
                         ::testing::Values(MenuButtonCase{"SettingBtn", "SettingPanel"},
                                           MenuButtonCase{"GMBtn", "GMPanel"}),
                         [](const auto& info) { return std::string(info.param.button); });

namespace {
struct DialogCloseTest : MenuPanelTest, ::testing::WithParamInterface<MenuButtonCase> {};
}  // namespace

TEST_P(DialogCloseTest, ATapBesideTheCardClosesTheDialogAndATapOnItDoesNot) {
    Boot(Levels(3));
    Tap(GetParam().button);
    ASSERT_EQ(Top(), GetParam().panel);
    // Searched within the top panel alone, so that a node of the same name in the menu below
    // cannot be picked.
    Node* card = PointerScript::FindTopmost(*ui->Top()->GetNode(), "Card");
    ASSERT_NE(card, nullptr);
    // Inside the card's top-left corner, where no control lies.
    const Vec2 middle = PointerScript::ScreenCenter(*card);
    // The card's size is in canvas units but taps are in screen pixels, so the offset is scaled.
    // At 0.45 of the size from the middle, where the edge is at 0.5, a card 800 units wide is hit
    // 40 units inside its side. Screen y grows upwards, so adding goes towards the top.
    const float scale = canvasNode->GetComponent<Canvas>()->ScaleFactor();
    PointerScript::TapAt({middle.x - card->size.x * 0.45f * scale, middle.y + card->size.y * 0.45f * scale});
    harness.StepFrame();
    EXPECT_EQ(Top(), GetParam().panel) << "a tap on the card";
    PointerScript::TapAt({4, 4});  // the screen's bottom-left corner, beside every card
    harness.StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
}

TEST_P(DialogCloseTest, EscapeClosesTheDialogAndNothingBelowIt) {
    Boot(Levels(3));
    Tap(GetParam().button);
    ASSERT_EQ(Top(), GetParam().panel);
    // The key is queued and handled in the next frame, like a tap.
    KeyQueue::Main().Down(Key::Escape);
    harness.StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
    // One panel left means that a single Escape took away the dialog and stopped at the menu.
    EXPECT_EQ(ui->Stack().size(), 1u);
    // Escape with no dialog open leaves the menu as it is.
    KeyQueue::Main().Down(Key::Escape);
    harness.StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
}

INSTANTIATE_TEST_SUITE_P(Menu, DialogCloseTest,
                         ::testing::Values(MenuButtonCase{"SettingBtn", "SettingPanel"},
                                           MenuButtonCase{"GMBtn", "GMPanel"},
                                           MenuButtonCase{"ProgressBtn", "ProgressPanel"}),
                         [](const auto& info) { return std::string(info.param.button); });

namespace {
// The cloud and sun are taken from the view's own fields, so the tests follow the very nodes it
// moves.
struct SkyTest : MenuPanelTest {
    Node* cloud = nullptr;
    Node* sun = nullptr;
    void BootSky() {
        Boot(Levels(3));
        auto* view = canvasNode->GetComponentInChildren<MenuBackGroundView>();
        ASSERT_NE(view, nullptr);
        cloud = view->_Could;
        sun = view->_Sun;
        // Boot's frame brings the menu up; the cloud gets its starting place only in this one, so
        // positions read earlier would not count.
        harness.StepFrame();  // the view starts
    }
};
}  // namespace

TEST_F(SkyTest, TheCloudCrossesFromBeyondTheRightEdgeToBeyondTheLeftAndStartsAgain) {
    BootSky();
    // Positions are measured from the middle of the screen. A cloud 400 units wide starts at (400
    // + 1080) / 2 = 740, which puts its left edge at 540, exactly on the right edge of the screen.
    const float half = (cloud->size.x + 1080) * 0.5f;
    EXPECT_TRUE(log.Contains("sizeDelta:" + std::to_string(static_cast<int>(cloud->size.x)) + " width:1080"));
    EXPECT_FLOAT_EQ(cloud->LocalPosition().x, half);
    harness.StepSeconds(60);
    EXPECT_LT(cloud->LocalPosition().x, 0);  // past half way at half time: the move eases out
    // 119.9 of the 120 seconds a crossing takes. Easing out makes the cloud slow at the end, so it
    // is already within a unit of its goal.
    harness.StepSeconds(59.9);
    EXPECT_NEAR(cloud->LocalPosition().x, -half, 1.0f);
    harness.StepSeconds(0.2);
    // The wider tolerance allows for the tenth of a second that the next crossing has already run.
    EXPECT_NEAR(cloud->LocalPosition().x, half, 5.0f);  // placed beyond the right edge again
}

TEST_F(SkyTest, TheCloudStartsJustOffAScreenOfAnyPixelWidth) {
    // Set before the boot, as the view works out the starting place when it starts. Counting in
    // pixels would put the cloud at half of its width plus 540, too far in.
    platform.SetScreenSize({540, 960});  // half the pixels: the canvas is still 1080 units wide
    BootSky();
    EXPECT_FLOAT_EQ(cloud->LocalPosition().x, (cloud->size.x + 1080) * 0.5f);
}

TEST_F(SkyTest, TheSunTurnsHalfATurnInFiveMinutesAndStartsAgain) {
    BootSky();
    EXPECT_EQ(sun->LocalRotation(), 0);
    harness.StepSeconds(150);
    EXPECT_GT(sun->LocalRotation(), 90);  // eased out: more than half of the turn at half time
    // 299.9 of 300 seconds, just before the turn is complete. The short step after it crosses the
    // end and has to find the sun back at its first angle.
    harness.StepSeconds(149.9);
    EXPECT_NEAR(sun->LocalRotation(), 180, 1.0f);
    harness.StepSeconds(0.2);
    EXPECT_NEAR(sun->LocalRotation(), 0, 1.0f);  // upright again for the next turn
}

TEST_F(SkyTest, TheSunsFaceStaysUprightOverItsTurningRays) {
    BootSky();
    Node* face = Find("SunFace");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(Find("Sun")->GetComponent<Image>()->sprite, "Textures/UI/Sun_Rays");
    EXPECT_GT(face->SiblingIndex(), sun->SiblingIndex()) << "the face is drawn over the rays";
    // The looks come at about 90, 180 and 270 seconds, all within one turn of 300, so the rays are
    // away from their upright start each time.
    for (int step = 0; step < 3; ++step) {
        harness.StepSeconds(90);
        EXPECT_GT(std::abs(sun->LocalRotation()), 1.0f);
        // The face's rotation in the world is checked, not its local one: it would show a turn
        // passed down from a parent as well.
        EXPECT_EQ(face->Rotation(), 0.0f);
        EXPECT_EQ(face->Position(), sun->Position());
    }
}
