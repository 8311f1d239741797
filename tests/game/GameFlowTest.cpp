// The game state machine end to end on the headless harness, over the main
// scene as the game builds it: start-up, wins, milestones, the last
// level, losses with revive, retry, menu and replay, and unreadable progress.
#include <gtest/gtest.h>

#include "TestScene.h"

#include <string>
#include <vector>

#include "config/GameDefine.h"
#include "config/PassedLevelDescCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "flow/GameDataJson.h"
#include "flow/GameManager.h"
#include "platform/core/Harness.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/Resources.h"
#include "screens/FightPanel.h"
#include "screens/ResultLosePanel.h"
#include "SeenIntroCards.h"

using EasyUIManager::BasePanel;
using EasyUIManager::UIManager;

namespace {
// Runs the real state machine over an in-memory store. A test may first put saved text into the
// store, then calls Boot, StartFromMenu and PlayToQuestion, and from there calls ChangeState
// itself where the player's answer or button would. Results are read from the live record, the
// stored text, the panel stack and the log.
struct GameFlowTest : ::testing::Test {
    // Members are initialised in order, so the fresh store is in place before the harness exists.
    // Install hands back the store it replaces, which TearDown puts back.
    std::unique_ptr<KeyValueStore> previousStore = KeyValueStore::Install(StoreWithIntroCardsSeen());
    Harness harness{60};
    // These three stay null until Boot fills them in.
    UIManager* ui = nullptr;
    GameEngine* engine = nullptr;
    GameManager* gm = nullptr;
    LogCapture log;

    // A fixed seed makes the random draws of a level the same on each run.
    void SetUp() override { Random::Seed(5); }
    void TearDown() override { KeyValueStore::Install(std::move(previousStore)); }

    // Levels of one animal each, worth TotalCount points (one counting question).
    static LevelCfgPtr Level(int32_t totalCount, QuestionCfgPtr question = std::make_shared<StatQuestionCfg>()) {
        auto cfg = std::make_shared<LevelCfg>();
        cfg->TotalCount = totalCount;
        cfg->AnimalTypeCount = 1;
        cfg->QuestionCfgList = {std::move(question)};
        return cfg;
    }

    // With no milestones given, a win goes straight on to the next level. Anything the manager
    // should find in the store must be written before this call, because it loads its record when
    // it starts.
    void Boot(std::vector<LevelCfgPtr> levels, std::vector<PassedLevelDescCfg> milestones = {}) {
        TestScene scene = TestScene::Build(harness.GetScene(), std::move(levels), milestones);
        ui = scene.ui;
        engine = scene.engine;
        gm = scene.gm;
        harness.StepFrame();  // the manager starts
    }

    // Names run from the bottom panel to the top one, so back() is the panel the player sees in
    // front.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (auto* p : ui->Stack()) names.push_back(p->GetNode()->name);
        return names;
    }
    // Parses the stored text instead of asking the manager, so a change that was made but never
    // saved is noticed. If nothing readable is stored, CurLevel comes back as -99, which no level
    // has.
    Model::GameData Saved() const {
        auto d = GameDataJson::Parse(KeyValueStore::Main().GetString("GameData"));
        return d ? *d : Model::GameData{-99};
    }
    // Plays the current level until its question is up.
    void PlayToQuestion() {
        ASSERT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::QuestionAnswer; }, 60 * 60));
    }
    // Puts the record at the start level with the points of all levels below it, then plays. The
    // record has to be set first, since the change to Playing launches the level that CurLevel
    // names.
    void StartFromMenu() {
        gm->Record().CurLevel = gm->Record().GetStartLevel();
        gm->Record().CurSorce = gm->GetTotalSorce(gm->Record().GetCurLevel());
        gm->ChangeState(EGameState::Playing);
    }
};
}  // namespace

TEST_F(GameFlowTest, StartUpWithNoSavedRecordShowsTheMenuWithANewRecord) {
    Boot({Level(2)});
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
    EXPECT_EQ(Stack(), std::vector<std::string>{"MenuPanel"});
    EXPECT_EQ(gm->Record(), Model::GameData{});
    EXPECT_TRUE(log.Contains("Load GameData Fail"));
    EXPECT_EQ(GameDefine::AnimalMoveDuration, GameDefine::ANIMAL_MOVE_DURATION);
}

TEST_F(GameFlowTest, AWinStartsTheNextLevelAtOnceAndSaves) {
    Boot({Level(2), Level(3), Level(4)});
    StartFromMenu();
    EXPECT_EQ(Stack(), std::vector<std::string>{"FightPanel"});
    PlayToQuestion();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"FightPanel", "StatQuestionAnswerPanel"}));
    gm->ChangeState(EGameState::Win);
    // Win is only passed through here: the one call to ChangeState returns with level 2 already
    // playing and the question panel gone.
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
    EXPECT_EQ(Stack(), std::vector<std::string>{"FightPanel"});
    const Model::GameData saved = Saved();
    EXPECT_EQ(saved.CurLevel, 2);
    // MaxPassedLevel holds the level reached by the win, so beating level 1 stores 2. The score is
    // the level's TotalCount of 2 added to 0.
    EXPECT_EQ(saved.MaxPassedLevel, 2);
    EXPECT_EQ(saved.CurSorce, 2);
    EXPECT_EQ(saved.MaxSorce, 2);
    EXPECT_TRUE(log.Contains("Win_Enter curLevel:1  toLevel:2"));
    EXPECT_TRUE(log.Contains("Win_Enter curSorce:0  toSorce:2"));
    EXPECT_TRUE(log.Contains("++++++++++++++++++++++++++CurLevel:2"));
}

TEST_F(GameFlowTest, TheMilestoneScreenShowsOncePerLevel) {
    Boot({Level(1), Level(1), Level(1), Level(1)}, {{1, 2, "起步", true, true}, {2, 5, "进阶", true, true}});
    StartFromMenu();
    PlayToQuestion();
    gm->ChangeState(EGameState::Win);  // level 1 is the first band's MinLevel
    // Unlike a plain win, this one stays in Win until the milestone screen is left.
    EXPECT_EQ(gm->GetState(), EGameState::Win);
    EXPECT_EQ(Stack().back(), "PassedStartLevelPanel");
    // Saved as soon as the screen shows; this mark is what keeps the same level from being
    // celebrated twice.
    EXPECT_EQ(Saved().NoticedMaxLevel, 1);
    gm->ChangeState(EGameState::Playing);  // the milestone screen's continue
    PlayToQuestion();
    gm->ChangeState(EGameState::Win);  // level 2: the second band
    EXPECT_EQ(Stack().back(), "PassedStartLevelPanel");

    // A fall-back to level 2 and a second win there: no milestone screen again.
    gm->Record().StartLevel = 2;
    gm->ChangeState(EGameState::Playing);
    PlayToQuestion();
    gm->ChangeState(EGameState::MaybeLose);
    gm->ChangeState(EGameState::Lose);
    gm->ChangeState(EGameState::Playing);
    EXPECT_EQ(gm->Record().CurLevel, 2);
    PlayToQuestion();
    gm->ChangeState(EGameState::Win);
    // The second win of level 2 runs through to level 3 without stopping in Win.
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
    EXPECT_EQ(gm->Record().CurLevel, 3);
}

TEST_F(GameFlowTest, WinningTheLastLevelShowsTheFinalScreenAndFallsBack) {
    Boot({Level(2), Level(3)});
    // Set on the live record after Boot and before StartFromMenu, which copies it into CurLevel.
    gm->Record().StartLevel = 2;
    StartFromMenu();
    EXPECT_EQ(gm->Record().CurSorce, 2);  // the scores below the start level
    PlayToQuestion();
    gm->ChangeState(EGameState::Win);
    EXPECT_EQ(gm->GetState(), EGameState::GameOver);
    EXPECT_EQ(Stack().back(), "ResultWinPanel");
    const Model::GameData saved = Saved();
    // The run ends at 2 + 3 = 5 points, kept in MaxSorce, while CurLevel and CurSorce are already
    // back at start level 2 and the 2 points below it.
    EXPECT_EQ(saved.CurLevel, 2);
    EXPECT_EQ(saved.CurSorce, 2);
    EXPECT_EQ(saved.MaxSorce, 5);
    EXPECT_EQ(saved.MaxPassedLevel, 3);
    EXPECT_EQ(saved.RevivedTimes, 0);
}

TEST_F(GameFlowTest, ALevelBeyondTheListShowsTheFinalScreenWithoutLaunching) {
    Boot({Level(2)});
    gm->Record().CurLevel = 5;
    gm->ChangeState(EGameState::Playing);
    // The menu is still underneath, because no play screen was opened for a level that the list
    // does not have.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MenuPanel", "ResultWinPanel"}));
    EXPECT_FALSE(engine->IsPlaying());
}

TEST_F(GameFlowTest, ReviveIsCountedAndReplaysTheSameLevel) {
    Boot({Level(2), Level(3)});
    StartFromMenu();
    PlayToQuestion();
    gm->ChangeState(EGameState::MaybeLose);
    EXPECT_EQ(Stack().back(), "ResultLosePanel");
    gm->ChangeState(EGameState::Revive);
    // The revive is stored at once, before the replayed level is finished, and leaves CurLevel
    // alone.
    EXPECT_EQ(Saved().RevivedTimes, 1);
    EXPECT_EQ(gm->Record().CurLevel, 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"FightPanel"});
    PlayToQuestion();  // the replayed level hands over to its question as well
}

namespace {
// One way out of the Lose state; each must find the record already fallen back.
struct LossChoice {
    EGameState after;
    const char* top;  // the panel on top afterwards
};
struct LossChoiceTest : GameFlowTest, ::testing::WithParamInterface<LossChoice> {};
}  // namespace

TEST_P(LossChoiceTest, FallsBackToTheStartLevelFirst) {
    Boot({Level(2), Level(3), Level(4)});
    StartFromMenu();
    PlayToQuestion();
    // One win first, so the fall-back has something to undo: level 2 goes back to 1 and the score
    // from 2 to 0, while MaxSorce keeps the 2.
    gm->ChangeState(EGameState::Win);
    // Set by hand to stand for a revive already used, so the stored 0 below proves that the loss
    // clears it.
    gm->Record().RevivedTimes = 1;
    PlayToQuestion();
    gm->ChangeState(EGameState::MaybeLose);
    gm->ChangeState(EGameState::Lose);
    gm->ChangeState(GetParam().after);
    EXPECT_EQ(gm->Record().CurLevel, 1);
    EXPECT_EQ(gm->Record().CurSorce, 0);
    EXPECT_EQ(Saved().RevivedTimes, 0);
    EXPECT_EQ(Saved().MaxSorce, 2);
    EXPECT_EQ(Stack().back(), GetParam().top);
    EXPECT_TRUE(log.Contains("Lose_Exit"));
}

// The last argument names each case after its state. Such names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(GameFlow, LossChoiceTest,
                         ::testing::Values(LossChoice{EGameState::Playing, "FightPanel"},
                                           LossChoice{EGameState::Ready, "MenuPanel"},
                                           LossChoice{EGameState::Video, "StatVideoPanel"}),
                         [](const auto& info) { return std::string(ToString(info.param.after)); });

TEST_F(GameFlowTest, ClosingTheReplayStopsItAndShowsTheMenu) {
    Boot({Level(2)});
    StartFromMenu();
    PlayToQuestion();
    gm->ChangeState(EGameState::MaybeLose);
    gm->ChangeState(EGameState::Lose);
    gm->ChangeState(EGameState::Video);
    // The replay runs as a coroutine on the engine, not on its panel, so leaving the Video state
    // has to stop it explicitly.
    EXPECT_TRUE(engine->VideoCorutine.IsRunning());
    gm->ChangeState(EGameState::Ready);
    EXPECT_FALSE(engine->VideoCorutine.IsRunning());
    EXPECT_EQ(Stack().back(), "MenuPanel");
    EXPECT_TRUE(log.Contains("Video_Exit"));
}

TEST_F(GameFlowTest, ALevelWithNoQuestionCountsAsAnsweredInsteadOfAskingAnOldOne) {
    // A food-winner question but no food point to place food on: nothing to ask.
    auto noFood = Level(2, std::make_shared<WhoGetFoodQuestionCfg>());
    noFood->FoodPosList.clear();
    // The level without a question sits between two normal ones: level 1 leaves an old question
    // that could wrongly come up again, and level 3 shows that play goes on.
    Boot({Level(2), noFood, Level(3)});
    StartFromMenu();
    PlayToQuestion();
    gm->ChangeState(EGameState::Win);  // level 1 asked a counting question
    // Waits for the level number and not for a state, because level 2 moves on without stopping
    // for an answer.
    ASSERT_TRUE(harness.StepUntil([&] { return gm->Record().CurLevel == 3; }, 60 * 60));
    EXPECT_TRUE(log.Contains("no question could be built"));
    EXPECT_EQ(Stack(), std::vector<std::string>{"FightPanel"});
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
}

TEST_F(GameFlowTest, UnreadableProgressIsKeptAsideAndANewRecordStarts) {
    KeyValueStore::Main().SetString("GameData", "{ not json");
    Boot({Level(2)});
    EXPECT_EQ(gm->Record(), Model::GameData{});
    // The key is found by its prefix, as its ending is not fixed in advance. The copy must hold
    // the rejected text unchanged, and the log must name it.
    const auto copies = KeyValueStore::Main().Keys("GameData.bad.");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(KeyValueStore::Main().GetString(copies[0]), "{ not json");
    EXPECT_TRUE(log.Contains(copies[0]));
}

TEST_F(GameFlowTest, SavedProgressLoadsAndWrongMembersKeepDefaults) {
    KeyValueStore::Main().SetString("GameData", R"({"CurLevel": 3, "MaxSorce": "lots", "StartLevel": 2})");
    Boot({Level(2)});
    // Level 3 is kept although the list has a single level: loading does not cut the record to the
    // list.
    EXPECT_EQ(gm->Record().CurLevel, 3);
    EXPECT_EQ(gm->Record().StartLevel, 2);
    EXPECT_EQ(gm->Record().MaxSorce, 0);
    EXPECT_TRUE(log.Contains("Load GameData Succeed"));
    EXPECT_TRUE(log.Contains("MaxSorce"));
}

TEST_F(GameFlowTest, TotalScoreSumsTheLevelsBelowAndTheWholeListPastItsEnd) {
    Boot({Level(2), Level(3), Level(4)});
    // Level n counts only the levels before it: 3 gives 2 + 3 = 5, and 4, one past the end, gives
    // 2 + 3 + 4 = 9, as does anything higher. Levels 0 and 1 have nothing below them.
    EXPECT_EQ(gm->GetTotalSorce(0), 0);
    EXPECT_EQ(gm->GetTotalSorce(1), 0);
    EXPECT_EQ(gm->GetTotalSorce(3), 5);
    EXPECT_EQ(gm->GetTotalSorce(4), 9);
    EXPECT_EQ(gm->GetTotalSorce(40), 9);
}
