// The play screen on the headless harness with its real template: the level
// label, the help line, the command handling, and a whole level played on its
// map (also one naming a point the map lacks).
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayFieldFixture.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "effects/SoundManager.h"
#include "model/FinishPlayGameCommand.h"
#include "model/StartPlayGameCommand.h"
#include "platform/core/Resources.h"
#include "platform/ui/Text.h"
#include "replay/StatVideoPanel.h"
#include "scene/FightPanelTemplate.h"
#include "screens/FightPanel.h"
#include "screens/StartCountDownView.h"

using namespace field_test;

namespace {
// A question kind with title and description fixed by the test, so the expected help line can be
// spelled out in full.
struct NamedCfg : QuestionCfgBase {
    std::string title, desc;
    NamedCfg(std::string t, std::string d) : title(std::move(t)), desc(std::move(d)) {}
    std::string GetTitle() const override { return title; }
    std::string GetDesc() const override { return desc; }
};

class FightPanelTest : public PlayFieldTest {
protected:
    // Null when the top panel is not a play screen. Animals and Foods use the result unchecked, so
    // call them only while a play screen, or a panel derived from it such as a replay screen, is
    // on top.
    FightPanel* Screen() const { return dynamic_cast<FightPanel*>(ui->Top()); }
    std::vector<AnimalView*> Animals() const { return ViewsOn<AnimalView>(*Screen()->_MapView->GetNode()); }
    std::vector<FoodView*> Foods() const { return ViewsOn<FoodView>(*Screen()->_MapView->GetNode()); }
    // Counts the frames from the call to the question, so call it right after the change to
    // Playing. It uses EXPECT_TRUE because the ASSERT macros cannot be used in a function that
    // returns a value; after a timeout the count still comes back, next to the recorded failure.
    int64_t FramesToQuestion() {
        const int64_t start = harness.Frames();
        EXPECT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::QuestionAnswer; }, 60 * 60));
        return harness.Frames() - start;
    }
};
}  // namespace

TEST_F(FightPanelTest, TheLevelLabelShowsTheCurrentLevelCountedFromOne) {
    Boot({CountingLevel(1), CountingLevel(1), CountingLevel(1)});
    // CurLevel itself counts from one, so 3 reads as "Level 3" and not as "Level 4". It is set
    // before the push, because the label is checked straight after it without a frame in between.
    gm->Record().CurLevel = 3;
    auto* panel = ui->PushUIPanel<FightPanel>(FightPanel::Param{CountingLevel(1)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_LevelText->text, "Level 3");
}

TEST_F(FightPanelTest, TheHelpLineNamesTheLevelsQuestionKindsWhenTheLevelAsksForIt) {
    Boot();
    auto level = [](bool help, std::vector<QuestionCfgPtr> list) {
        auto cfg = CountingLevel(3);
        cfg->IsHelpStr = help;
        cfg->QuestionCfgList = std::move(list);
        return cfg;
    };
    auto a = std::make_shared<NamedCfg>("A", "D");
    auto b = std::make_shared<NamedCfg>("B", "E");
    // The parameter is a std::any so that one table can also hold the case of a screen opened with
    // none.
    struct Case {
        std::any param;
        std::string shown;
    };
    // One question gives title and description ("A:D"); several give the titles alone, joined by 、
    // ("A、B", without D and E). With the flag off or an empty list the line stays empty.
    const Case cases[] = {
        {FightPanel::Param{level(false, {a})}, ""},
        {FightPanel::Param{level(true, {a})}, "A:D"},
        {FightPanel::Param{level(true, {a, b})}, "A、B"},
        {FightPanel::Param{level(true, {})}, ""},
        {FightPanel::Param{level(true, {std::make_shared<StatQuestionCfg>(), std::make_shared<WhoGetFoodQuestionCfg>()})},
         "<color=#ffa500ff>统计问题</color>、<color=#ffa500ff>中途得食物问题</color>"},
        {std::any{}, ""},  // the replay screens open without a parameter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto* panel = ui->PushUIPanel<FightPanel>(c.param);
        harness.StepFrames(Frames(0.5));
        const std::string halfway = panel->_HelpDescText->text;
        EXPECT_LE(halfway.size(), c.shown.size());
        // Sizes are in bytes: "A、B" has 5, as its separator takes three in UTF-8, so it must still
        // be incomplete at half time. "A:D" with 3 is only held to being no longer than the full
        // text.
        if (c.shown.size() > 4) {
            EXPECT_LT(halfway.size(), c.shown.size()) << "revealed over one second";
        }
        harness.StepFrames(Frames(0.5));
        EXPECT_EQ(panel->_HelpDescText->text, c.shown);
        // Without rich text the colour tags in the expected string would be shown as plain
        // characters.
        EXPECT_TRUE(panel->_HelpDescText->richText);
        ui->PopAllUIPanel();
        harness.StepFrame();
    }
}

TEST_F(FightPanelTest, TheScreenHandsAnimalAndFoodCommandsToItsMapAndIgnoresOtherHeads) {
    Boot();
    // A replay screen is a play screen whose start and finish hooks show: it plays between them.
    auto* panel = dynamic_cast<VideoPanel*>(ui->PushUIPanel(StatVideoPanel::PanelName()));
    ASSERT_NE(panel, nullptr);
    auto odd = std::make_shared<Command::GameCommand>(static_cast<Command::ECmdHead>(9), nullptr);
    // Cleared after the panel has opened, so the empty log checked below speaks for the commands
    // alone.
    log.Clear();
    std::vector<bool> playing;
    // The state is noted after each command, giving one entry per command: playing from the start
    // command on, unchanged by the unknown head and by the null command, and over at the finish
    // command.
    for (const auto& cmd : std::vector<Command::GameCommandPtr>{
             std::make_shared<Command::StartPlayGameCommand>(0), FoodCmd(EFoodType::Food_Dog, "mid_3"),
             AnimalCmd(MakeAnimal(EAnimalType::Rabbit), "top_1", "bottom_1"), odd, nullptr,
             std::make_shared<Command::FinishPlayGameCommand>()}) {
        engine->OnGameEngineEvent.Invoke(cmd);
        playing.push_back(panel->IsPlaying());
    }
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(Animals().size(), 1u);
    EXPECT_EQ(Foods().size(), 1u);
    EXPECT_TRUE(log.Lines().empty());

    ui->PopUIPanel();
    harness.StepFrame();
    // Raised once more after the pop, so a handler left behind by the closed screen would still be
    // called here.
    engine->OnGameEngineEvent.Invoke(AnimalCmd(MakeAnimal(EAnimalType::Dog), "top_1", "bottom_1"));
    EXPECT_EQ(engine->OnGameEngineEvent.Count(), 0u) << "unsubscribed when popped";
}

TEST_F(FightPanelTest, ALevelPlaysOutOnTheMapAndEveryAnimalIsGoneWhenTheQuestionComes) {
    auto cfg = CountingLevel(4);
    cfg->QuestionCfgList = {std::make_shared<WhoGetFoodQuestionCfg>()};  // places food
    Boot({cfg});
    gm->ChangeState(EGameState::Playing);
    // The pointer is kept because a question panel can cover the play screen once the state
    // changes, and Screen() looks only at the top one.
    FightPanel* screen = Screen();
    ASSERT_NE(screen, nullptr);
    auto animals = [&] { return ViewsOn<AnimalView>(*screen->_MapView->GetNode()); };
    size_t mostAnimals = 0, mostFood = 0;
    EXPECT_TRUE(harness.StepUntil(
        [&] {
            // Sampled before the state is tested, on each call of the predicate. The peak has to
            // be gathered on the way, since the map is empty of animals again when the question
            // comes.
            mostAnimals = std::max(mostAnimals, animals().size());
            mostFood = std::max(mostFood, ViewsOn<FoodView>(*screen->_MapView->GetNode()).size());
            return gm->GetState() == EGameState::QuestionAnswer;
        },
        60 * 60));
    // The fourth animal sets off three seconds after the first, which walks for five, so for about
    // two seconds all four are on the map.
    EXPECT_EQ(mostAnimals, 4u) << "five-second walks one second apart all overlap";
    EXPECT_GE(mostFood, 1u);
    EXPECT_TRUE(animals().empty());
}

TEST_F(FightPanelTest, ALevelNamingAPointTheMapLacksSkipsThoseAnimalsAndStillEndsOnTime) {
    auto broken = CountingLevel(3);
    // The only start point of this level does not exist on the map, so all three animals are
    // skipped. The second level is the same one with its start points intact and serves as the
    // measure for the time.
    broken->BeginPosList = {"top_9"};
    Boot({broken, CountingLevel(3)});
    gm->ChangeState(EGameState::Playing);
    const int64_t brokenFrames = FramesToQuestion();
    size_t skipped = 0;
    // Each matching line adds one, as the comparison yields 0 or 1; three animals must give three
    // lines.
    for (const auto& line : log.Lines()) skipped += line.find("no start point named top_9") != std::string::npos;
    EXPECT_EQ(skipped, 3u);

    gm->Record().CurLevel = 2;
    gm->ChangeState(EGameState::Playing);
    // Equal to the frame: a skipped animal still takes up its turn in the schedule.
    EXPECT_EQ(FramesToQuestion(), brokenFrames);
}

TEST_F(FightPanelTest, TheCountdownLabelShowsTheSecondsLeftOneASecondAndThenGoes) {
    harness.Root().AddChild("SoundManager")->AddComponent<SoundManager>();
    Boot();
    struct Case {
        int32_t duration;
        std::vector<std::string> shown;
        size_t ticks;  // one for each of the last three seconds shown
    };
    // Five seconds show five numbers but tick only for 3, 2 and 1. Zero and negative durations
    // show their own value for one second, without a tick, and then go too.
    for (const Case& c : {Case{5, {"5", "4", "3", "2", "1"}, 3}, Case{3, {"3", "2", "1"}, 3}, Case{0, {"0"}, 0},
                          Case{-2, {"-2"}, 0}}) {
        SCOPED_TRACE(c.duration);
        // The audio history outlives a case, so it is emptied for the tick count to cover this
        // countdown only.
        platform.Audio().ClearHistory();
        auto* panel = ui->PushUIPanel<FightPanel>(FightPanel::Param{CountingLevel(3)});
        EXPECT_EQ(panel->_StartCountDownView->_CountDownText->text, "") << "the play screen never starts it";
        panel->_StartCountDownView->SetData(std::make_shared<Command::StartPlayGameCommand>(c.duration));
        for (const std::string& seconds : c.shown) {
            EXPECT_EQ(panel->_StartCountDownView->_CountDownText->text, seconds);
            // Checks the first and the last frame of each second, so a number that changes even
            // one frame early or late fails. The single step after it moves on to the next number.
            harness.StepFrames(Frames(1.0) - 1);
            EXPECT_EQ(panel->_StartCountDownView->_CountDownText->text, seconds);
            harness.StepFrame();
        }
        // Looked up by name from the panel and not through _StartCountDownView, because the view's
        // node is gone by now.
        EXPECT_EQ(panel->GetNode()->Find("StartCountDownView"), nullptr);
        size_t ticks = 0;
        for (const auto& p : platform.Audio().History()) ticks += p.clip == "Audio/Tick";
        EXPECT_EQ(ticks, c.ticks);
        ui->PopAllUIPanel();
        harness.StepFrame();
    }
}
