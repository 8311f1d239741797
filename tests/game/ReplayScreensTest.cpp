// The replay screens over the real main scene: a level is played to its
// question, lost, and replayed as the loss screen's replay choice does it. The
// level label, the replay and close buttons, the count badges and route lines
// of each playback, and the order replay's slots.
#include <gtest/gtest.h>

#include <set>

#include "PlayFieldFixture.h"
#include "answer/AnimalSolt.h"
#include "answer/StatQuestionAnswerPanel.h"
#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "model/AnimalName.h"
#include "question/SequenceQuestion.h"
#include "question/WhoGetFoodQuestion.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Text.h"
#include "question/StatQuestion.h"
#include "replay/PathVideoPanel.h"
#include "replay/SequenceVideoPanel.h"
#include "replay/StatVideoPanel.h"
#include "replay/VideoPanel.h"

using namespace field_test;

namespace {
// Each test boots a list of levels, has a level played to its question and lost through the game
// manager's own state changes, and then looks at the replay panel on top of the UI. The playback
// is a coroutine of the engine, so its progress is followed by stepping frames and polling whether
// it still runs. Boot has to come before the other helpers, and the returned panel has to be
// checked for null before it is used.
class ReplayScreensTest : public PlayFieldTest {
protected:
    // Starts from a counting level and replaces its whole question list, so the given question is
    // the only one the level can ask.
    static LevelCfgPtr LevelAsking(QuestionCfgPtr question, int32_t totalCount, int32_t kinds = 3) {
        auto cfg = CountingLevel(totalCount);
        cfg->AnimalTypeCount = kinds;
        cfg->QuestionCfgList = {std::move(question)};
        return cfg;
    }
    // Plays level `level` to its question, loses it and enters the replay, as the loss screen does.
    VideoPanel* PlayLoseAndReplay(int32_t level) {
        // Setting the level in the record jumps straight to it, without playing the levels before
        // it.
        gm->Record().CurLevel = level;
        gm->ChangeState(EGameState::Playing);
        // The limit of 60 * 60 = 3600 steps keeps a level that reaches no question from hanging
        // the run. EXPECT is used because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::QuestionAnswer; }, 60 * 60));
        gm->ChangeState(EGameState::Lose);
        gm->ChangeState(EGameState::Video);
        // Gives null when the screen on top is not a replay panel, so callers check the result
        // first.
        return dynamic_cast<VideoPanel*>(ui->Top());
    }
    Node* Shown(const char* name) { return PointerScript::FindTopmost(*canvasNode, name); }
    // A failed ASSERT leaves only this helper, and the calling test goes on. After a tap one frame
    // is stepped, so callers see the state one frame later.
    void Tap(const char* name) {
        Node* node = Shown(name);
        ASSERT_NE(node, nullptr) << name;
        PointerScript::Tap(*node);
        harness.StepFrame();
    }
    bool Playing() const { return engine->VideoCorutine.IsRunning(); }
    void StepToEndOfPlayback() { ASSERT_TRUE(harness.StepUntil([&] { return !Playing(); }, 60 * 60)); }
    // Looks only below the map's node. Animals standing in the slots of an order replay are
    // therefore not counted here.
    std::vector<AnimalView*> AnimalsOn(VideoPanel* panel) const { return ViewsOn<AnimalView>(*panel->_MapView->GetNode()); }
};
}  // namespace

TEST_F(ReplayScreensTest, TheReplayShowsTheLostLevelsNumberAndTheQuestionAsAsked) {
    // Three levels, so that the lost level 3 and the level 1 the record falls back to can be told
    // apart in the label.
    Boot({CountingLevel(2), CountingLevel(2), CountingLevel(3)});
    VideoPanel* panel = PlayLoseAndReplay(3);
    ASSERT_NE(dynamic_cast<StatVideoPanel*>(panel), nullptr);
    EXPECT_EQ(gm->Record().GetCurLevel(), 1) << "progress fell back before the replay";
    // The record already says 1 here, so a label built from the current level would read "Level
    // 1".
    EXPECT_EQ(panel->_LevelText->text, "Level 3");
    auto question = std::dynamic_pointer_cast<Model::Question::StatQuestion>(engine->GameQuestion);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(panel->_QuestionText->text, StatQuestionAnswerPanel::QuestionTextOf(*question));
    // Looks for the word "how many", so that two equally empty texts could not pass the comparison
    // above.
    EXPECT_NE(panel->_QuestionText->text.find("几"), std::string::npos);
}

TEST_F(ReplayScreensTest, TheReplayButtonIsOfferedOnlyBetweenPlaybacksAndCloseEndsTheReplayAtOnce) {
    Boot({CountingLevel(3)});
    VideoPanel* panel = PlayLoseAndReplay(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown("ReplayBtn"), nullptr) << "not before the first playback";
    // The first frames after the state change let the playback get under way before it is looked
    // at.
    harness.StepFrames(2);
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_EQ(Shown("ReplayBtn"), nullptr) << "not while it plays";
    EXPECT_NE(Shown("CloseBtn"), nullptr);
    StepToEndOfPlayback();
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_NE(Shown("ReplayBtn"), nullptr) << "offered once the playback is over";

    Tap("ReplayBtn");
    EXPECT_EQ(Shown("ReplayBtn"), nullptr);
    EXPECT_TRUE(Playing());
    harness.StepSeconds(3);
    Tap("CloseBtn");  // in the middle of the second playback
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(ui->Top()->GetNode()->name, "MenuPanel");
    // The panel is still read after the close. The count taken here is an upper bound: views may
    // still go away, but none may be added.
    const size_t animals = AnimalsOn(panel).size();
    harness.StepSeconds(5);
    EXPECT_LE(AnimalsOn(panel).size(), animals) << "no animal of the replay comes after the close";
}

TEST_F(ReplayScreensTest, ClosingAReplayStopsEveryAnimalTweenAndSoundOfItThatFrame) {
    auto food = std::make_shared<WhoGetFoodQuestionCfg>();
    food->FoodTypeCount = 2;
    Boot({LevelAsking(food, 6)});
    VideoPanel* panel = PlayLoseAndReplay(1);
    ASSERT_NE(panel, nullptr);
    // Waits for at least two animals on the map, so that the close has walks under way to stop.
    ASSERT_TRUE(harness.StepUntil([&] { return AnimalsOn(panel).size() >= 2; }, 60 * 30));
    Tap("CloseBtn");  // animals walking, food on the field
    ASSERT_EQ(gm->GetState(), EGameState::Ready);
    Node* map = panel->_MapView->GetNode();
    // The tap has stepped one frame by now, so the views must be gone by the end of that frame,
    // not some time later.
    EXPECT_TRUE(AnimalsOn(panel).empty()) << "the frame of the close: their walks and tweens went with them";
    EXPECT_TRUE(ViewsOn<FoodView>(*map).empty());
    const HeadlessAudio& audio = platform.Audio();
    // The history holds past sounds too, and a voice may have gone on to another clip. A pickup
    // counts as still sounding only if its voice is playing and holds the pickup clip now.
    for (const auto& p : audio.History()) {
        const HeadlessAudio::VoiceState now = audio.Voice(p.voice);
        if (p.clip == "Audio/Pickup") {
            EXPECT_FALSE(now.playing && now.clip == "Audio/Pickup") << "a pickup sounds on";
        }
    }
    // Remembers where the history stood, so that the loop below looks only at sounds started after
    // the close.
    const size_t before = audio.History().size();
    harness.StepSeconds(6);
    for (size_t i = before; i < audio.History().size(); ++i)
        EXPECT_NE(audio.History()[i].clip, "Audio/Pickup") << "a pickup under the menu";
    EXPECT_TRUE(AnimalsOn(panel).empty());
}

namespace {
// One kind of question with the answer its card must state. The words are worked out from the
// question actually asked, because the answer is known only once the level has been played.
struct ClosingCard {
    const char* name;
    QuestionCfgPtr (*question)();
    std::string (*words)(const Model::Question::QuestionBase& question);
};
struct ClosingCardTest : ReplayScreensTest, ::testing::WithParamInterface<ClosingCard> {};
QuestionCfgPtr FoodWinner() {
    auto cfg = std::make_shared<WhoGetFoodQuestionCfg>();
    cfg->FoodTypeCount = 2;
    return cfg;
}
}  // namespace

TEST_P(ClosingCardTest, APlaybackEndsOnACardStatingTheAnswer) {
    Boot({LevelAsking(GetParam().question(), 4)});
    VideoPanel* panel = PlayLoseAndReplay(1);
    ASSERT_NE(panel, nullptr);
    // The expected text comes from the engine's question, which is still held during the replay,
    // and not from the panel under test.
    const std::string words = "正确答案：" + GetParam().words(*engine->GameQuestion);
    harness.StepFrames(2);
    EXPECT_EQ(Shown("AnswerCard"), nullptr) << "not while it plays";
    StepToEndOfPlayback();
    ASSERT_NE(Shown("AnswerCard"), nullptr);
    EXPECT_EQ(panel->_AnswerCardText->text, words);
    Tap("ReplayBtn");
    harness.StepFrame();
    EXPECT_EQ(Shown("AnswerCard"), nullptr) << "a new playback hides it";
    StepToEndOfPlayback();
    EXPECT_NE(Shown("AnswerCard"), nullptr);
}

// The lambdas capture nothing, so they convert to the plain function pointers of the struct. The
// names become test name suffixes and must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replay, ClosingCardTest,
    ::testing::Values(
        ClosingCard{"Counting", [] { return QuestionCfgPtr(std::make_shared<StatQuestionCfg>()); },
                    [](const Model::Question::QuestionBase& q) {
                        return std::to_string(dynamic_cast<const Model::Question::StatQuestion&>(q).Cnt) + "只";
                    }},
        ClosingCard{"FoodWinner", &FoodWinner,
                    [](const Model::Question::QuestionBase& q) {
                        return Model::Animal::AnimalName::ByType(
                            dynamic_cast<const Model::Question::WhoGetFoodQuestion&>(q).RightAnswer());
                    }},
        ClosingCard{"Order", [] { return QuestionCfgPtr(std::make_shared<SequenceQuestionCfg>()); },
                    [](const Model::Question::QuestionBase& q) {
                        std::string w;
                        // The separator is added only once there is text before it: three animals
                        // A, B and C give "A、B、C", with none at either end.
                        for (const auto& a : dynamic_cast<const Model::Question::SequenceQuestion&>(q).AnimaList)
                            w += (w.empty() ? "" : "、") + Model::Animal::AnimalName::ByType(a->Type);
                        return w;
                    }},
        ClosingCard{"Route", [] { return QuestionCfgPtr(std::make_shared<PathQuestionCfg>()); },
                    [](const Model::Question::QuestionBase&) { return std::string("地图上画出的路线"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayScreensTest, TheFoodWinnerReplayStarsTheAnimalThatTookTheFoodWhileItWalks) {
    Boot({LevelAsking(FoodWinner(), 6)});
    VideoPanel* panel = PlayLoseAndReplay(1);
    ASSERT_NE(panel, nullptr);
    auto question = std::dynamic_pointer_cast<Model::Question::WhoGetFoodQuestion>(engine->GameQuestion);
    ASSERT_NE(question, nullptr);
    bool winnerSeen = false;
    while (Playing()) {
        for (AnimalView* view : AnimalsOn(panel)) {
            // The question may have no winning animal. Then no view counts as the winner, and no
            // badge may be shown at all.
            const bool winner = question->Animal && view->GetParam().Animal == question->Animal;
            EXPECT_EQ(view->_CntGO->ActiveSelf(), winner);
            if (winner) {
                EXPECT_EQ(view->_CntText->text, MapView::kStarMark);
                winnerSeen = true;
            }
        }
        harness.StepFrame();
    }
    // Guards against a loop that passes without ever meeting the winner: if there is one, it must
    // have been on the map in some frame.
    EXPECT_EQ(winnerSeen, question->Animal != nullptr);
}

TEST_F(ReplayScreensTest, EveryPlaybackOfACountingReplayNumbersTheCountedAnimalsFromOne) {
    Boot({LevelAsking(std::make_shared<StatQuestionCfg>(), 6)});
    VideoPanel* panel = PlayLoseAndReplay(1);
    ASSERT_NE(panel, nullptr);
    auto question = std::dynamic_pointer_cast<Model::Question::StatQuestion>(engine->GameQuestion);
    ASSERT_NE(question, nullptr);
    std::vector<std::string> expected;
    // A count of 3 gives "1", "2", "3", and a count of 0 gives an empty list, so that no badge at
    // all is expected.
    for (int32_t i = 1; i <= question->Cnt; ++i) expected.push_back(std::to_string(i));
    for (int playback = 0; playback < 2; ++playback) {
        SCOPED_TRACE(playback);
        std::vector<std::string> badges;
        // By the animal records, which the replay reuses and which outlive their views.
        std::set<const Model::Animal::Animal*> seen;
        // The second condition keeps the loop going until the first animal has appeared, even if
        // the playback is not running yet.
        while (Playing() || seen.empty()) {
            harness.StepFrame();
            // The insert succeeds once per animal, so its badge is read in the first frame its
            // view is found. A badge turned on later would not be recorded, and the comparison
            // would fail.
            for (AnimalView* a : AnimalsOn(panel))
                if (seen.insert(a->GetParam().Animal.get()).second && a->_CntGO->ActiveSelf())
                    badges.push_back(a->_CntText->text);
        }
        EXPECT_EQ(badges, expected) << "numbered 1, 2, 3 in order of appearance; the last is the answer";
        StepToEndOfPlayback();
        Tap("ReplayBtn");
    }
}

TEST_F(ReplayScreensTest, ARouteReplayDrawsEveryRouteAndAReplayStartsFromACleanMap) {
    Boot({LevelAsking(std::make_shared<PathQuestionCfg>(), 3)});
    VideoPanel* panel = PlayLoseAndReplay(1);
    ASSERT_NE(dynamic_cast<PathVideoPanel*>(panel), nullptr);
    // A reference to the live child list, so the later size checks see lines added and removed
    // without fetching it again.
    const auto& lines = panel->_MapView->_UILineContent->Children();
    StepToEndOfPlayback();
    EXPECT_EQ(lines.size(), 3u) << "one line per animal";
    Tap("ReplayBtn");
    EXPECT_TRUE(lines.empty()) << "the old lines go before the new playback's first animal";
    StepToEndOfPlayback();
    EXPECT_EQ(lines.size(), 3u) << "each route drawn once again";
}

TEST_F(ReplayScreensTest, AnOrderReplayFillsItsSlotsInOrderOfAppearanceAndIgnoresTheAnimalsBeyondThem) {
    auto order = std::make_shared<SequenceQuestionCfg>();
    order->SequenceAnimalCnt = 3;
    Boot({LevelAsking(order, 5)});  // five animals, three slots
    auto* panel = dynamic_cast<SequenceVideoPanel*>(PlayLoseAndReplay(1));
    ASSERT_NE(panel, nullptr);
    const auto& slots = panel->AnimalSlotList();
    ASSERT_EQ(slots.size(), 3u);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->GetParam().Type, AnimalSolt::EType::Answer);
        // Slot numbers start at 1 while the list starts at 0.
        EXPECT_EQ(slots[i]->GetParam().Idx, static_cast<int32_t>(i + 1));
    }
    // A copy of the level's animals in their order, taken before the playback. Slots are compared
    // with it by pointer, so two animals of one type are not mixed up.
    const auto played = engine->AnimalList();
    ASSERT_EQ(played.size(), 5u);
    // Gives null for an empty slot and also for one that holds more than one view, so a slot
    // filled twice fails as well.
    auto inSlot = [&](size_t i) -> Model::Animal::AnimalPtr {
        auto views = ViewsOn<AnimalView>(*slots[i]->GetNode());
        return views.size() == 1 ? views[0]->GetParam().Animal : nullptr;
    };
    for (int playback = 0; playback < 2; ++playback) {
        SCOPED_TRACE(playback);
        for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(inSlot(i), nullptr) << "empty at the start";
        // Slot k fills as the k-th animal appears.
        for (size_t k = 0; k < slots.size(); ++k) {
            ASSERT_TRUE(harness.StepUntil([&] { return inSlot(k) != nullptr; }, 60 * 10));
            EXPECT_EQ(inSlot(k), played[k]);
            // The later slots must still be empty at this moment, which proves the order of
            // filling and not just the final content.
            for (size_t later = k + 1; later < slots.size(); ++later) EXPECT_EQ(inSlot(later), nullptr);
        }
        StepToEndOfPlayback();
        // The animals in the slots are views outside the map's node, so the map can be empty while
        // all three slots are filled.
        EXPECT_EQ(AnimalsOn(panel).size(), 0u) << "every animal walked its way on the map";
        EXPECT_EQ(panel->AnimalViewList().size(), 3u) << "the two animals beyond the slots are not placed";
        for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(inSlot(i), played[i]);
        Tap("ReplayBtn");
        harness.StepFrame();  // the emptied slots' views go at the end of the frame
    }
}
