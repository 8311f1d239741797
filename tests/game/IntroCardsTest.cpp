// The intro cards on the whole game: a new player meets the first-start card
// and the card of level 1's kind before level 1, once; what was seen is kept
// in the store across a restart; a skip ends them all; a later level of a new
// kind gets its card between the levels; the level played after the cards is
// the one that would have been played without them; and every kind's picture
// is in the card's template.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "SeenIntroCards.h"

#include "content/QuestionKind.h"
#include "engine/GameEngine.h"
#include "flow/AnswerRecorder.h"
#include "model/CreateAnimalGameCommand.h"
#include "flow/IntroCards.h"
#include "platform/core/Resources.h"
#include "screens/IntroCardPanel.h"

namespace {
struct IntroCardsTest : MainSceneFixture {
    // A new player's store.
    IntroCardsTest() { KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>()); }
    IntroCardsSeen Stored() {
        IntroCardsSeen seen;
        Records::Load<IntroCardsSeenRecord>(seen);
        return seen;
    }
    IntroCardPanel* Card() { return dynamic_cast<IntroCardPanel*>(scene.ui->Top()); }
    std::string ShownPicture() {
        Node* picture = Card() ? Card()->ShownPicture() : nullptr;
        return picture ? picture->name : "";
    }
    // The kind level `level` will ask, as the gate looks at it.
    const QuestionKind* NextKind() {
        const QuestionCfgPtr cfg = scene.engine->NextQuestionCfg();
        return cfg ? QuestionKinds::Of(*cfg) : nullptr;
    }
    // What the level's play drew and raised in its first seconds.
    struct Play {
        KindId kind;
        std::vector<Model::Animal::EAnimalType> animals;
        std::vector<std::string> commands;
        friend bool operator==(const Play&, const Play&) = default;
    };
    Play Played() {
        harness->StepSeconds(6);
        Play play{scene.engine->QuestionCfg ? scene.engine->QuestionCfg->Kind() : KindId{},
                  scene.engine->CurRandomAnimalTypeList, {}};
        const auto& cmds = scene.engine->VideoCmdList();
        for (const auto& cmd : cmds) {
            // Stamped with game time: the spacing from the play's start is what must match.
            std::string line = std::to_string(static_cast<int>(cmd->Head)) + "@" +
                               std::to_string(cmd->DateTime - cmds.front()->DateTime);
            if (auto body = cmd->BodyAs<Command::CreateAnimalGameCommand::Body>())
                line += " " + body->BeginPos + ">" + body->EndPos + " " +
                        std::string(Model::Animal::ToString(body->Animal->Type));
            play.commands.push_back(line);
        }
        return play;
    }
};
}  // namespace

TEST_F(IntroCardsTest, ANewPlayerMeetsBothCardsBeforeLevelOneAndNeverAgain) {
    Launch();
    const QuestionKind* kind = NextKind();
    ASSERT_NE(kind, nullptr);
    Tap("StartBtn");
    // The level has not started: the menu is below the card.
    EXPECT_EQ(Manager()->GetState(), EGameState::Ready);
    EXPECT_EQ(Top(), "IntroCardPanel");
    EXPECT_EQ(TextOf("TitleText"), "怎么玩");
    EXPECT_EQ(ShownPicture(), "LoopPicture");
    EXPECT_NE(Find("SkipBtn"), nullptr);
    EXPECT_FALSE(log.Contains("Playing_Enter"));

    Tap("GotItBtn");
    EXPECT_EQ(Top(), "IntroCardPanel");
    EXPECT_EQ(TextOf("TitleText"), "新题型");
    EXPECT_EQ(TextOf("NameText"), std::string(kind->Id.Name()));
    EXPECT_EQ(TextOf("BodyText"), std::string(kind->IntroText));
    EXPECT_EQ(ShownPicture(), std::string(kind->Picture.Name));
    EXPECT_EQ(Find("SkipBtn"), nullptr) << "only the first card offers to skip";

    Tap("GotItBtn");
    EXPECT_EQ(Manager()->GetState(), EGameState::Playing);
    EXPECT_EQ(Top(), "FightPanel");
    const IntroCardsSeen seen = Stored();
    EXPECT_TRUE(seen.FirstStart);
    EXPECT_EQ(seen.Kinds.size(), 1u);
    EXPECT_TRUE(seen.HasSeen(kind->Id));

    // The game closes and starts again over the same store: level 1 starts at once.
    Launch();
    Tap("StartBtn");
    EXPECT_EQ(Manager()->GetState(), EGameState::Playing);
    EXPECT_EQ(Top(), "FightPanel");
    EXPECT_EQ(Stored(), seen);
}

TEST_F(IntroCardsTest, TheLevelAfterTheCardsIsTheLevelWithoutThem) {
    // Played by a player who has seen every card...
    KeyValueStore::Install(StoreWithIntroCardsSeen());
    Launch();
    Tap("StartBtn");
    ASSERT_EQ(Manager()->GetState(), EGameState::Playing);
    const Play without = Played();

    // ...and by a new one, with the same seed, through both cards.
    KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    Launch();
    Tap("StartBtn");
    harness->StepSeconds(3);  // reading the cards
    Tap("GotItBtn");
    Tap("GotItBtn");
    ASSERT_EQ(Manager()->GetState(), EGameState::Playing);
    EXPECT_EQ(Played(), without);
    EXPECT_FALSE(without.commands.empty());
}

TEST_F(IntroCardsTest, ASkipEndsEveryIntroCardForGood) {
    Launch();
    Tap("StartBtn");
    Tap("SkipBtn");
    EXPECT_EQ(Manager()->GetState(), EGameState::Playing);
    EXPECT_TRUE(log.Contains("IntroCard skipped: no more intro cards"));
    IntroCardsSeen all;
    all.SeeAll();
    EXPECT_EQ(Stored(), all);
}

TEST_F(IntroCardsTest, ALaterLevelOfANewKindGetsItsCardBetweenTheLevels) {
    Launch();
    Tap("StartBtn");
    Tap("GotItBtn");
    Tap("GotItBtn");
    const KindId first = scene.engine->QuestionCfg->Kind();
    // Win levels until one asks a kind not met yet; its card comes in Win, before Playing.
    for (int level = 1; level < 20; ++level) {
        ASSERT_EQ(Manager()->GetState(), EGameState::Playing);
        ASSERT_TRUE(harness->StepUntil([&] { return Manager()->GetState() == EGameState::QuestionAnswer; }, 60 * 60));
        log.Clear();
        Manager()->ChangeState(EGameState::Win);
        if (Manager()->GetState() == EGameState::Win && Top() == "PassedStartLevelPanel") Tap("ContinueBtn");
        if (Top() != "IntroCardPanel") continue;
        EXPECT_EQ(Manager()->GetState(), EGameState::Win);
        EXPECT_FALSE(log.Contains("Playing_Enter"));
        const QuestionKind* kind = NextKind();
        ASSERT_NE(kind, nullptr);
        EXPECT_NE(kind->Id, first);
        EXPECT_EQ(TextOf("NameText"), std::string(kind->Id.Name()));
        EXPECT_EQ(Find("SkipBtn"), nullptr);
        Tap("GotItBtn");
        EXPECT_EQ(Manager()->GetState(), EGameState::Playing);
        EXPECT_EQ(scene.engine->QuestionCfg->Kind(), kind->Id);
        EXPECT_TRUE(Stored().HasSeen(kind->Id));
        return;
    }
    FAIL() << "no level of another kind in the first 20";
}

TEST_F(IntroCardsTest, APlayerWithAnswersHasMetTheirKindsAndTheGame) {
    Launch();
    const QuestionKind* kind = NextKind();
    ASSERT_NE(kind, nullptr);
    AnswerRecord answer;
    answer.Kind = kind->Id;
    ASSERT_TRUE(AnswerRecorder::Instance()->History().Append(answer));
    Tap("StartBtn");
    EXPECT_EQ(Manager()->GetState(), EGameState::Playing);
    EXPECT_EQ(Stored(), IntroCardsSeen{});  // nothing was shown, nothing is written
}

TEST_F(IntroCardsTest, ADamagedEntryShowsTheCardsAgainAndIsKeptAside) {
    KeyValueStore::Main().SetString(IntroCardsSeen::kKey, "{\"FirstStart\": \"yes\"");
    Launch();
    Tap("StartBtn");
    EXPECT_EQ(Top(), "IntroCardPanel");
    EXPECT_FALSE(KeyValueStore::Main().Keys("IntroCards.bad").empty());
}

TEST_F(IntroCardsTest, EveryKindsPictureIsInTheCardsTemplate) {
    Launch();
    Node* root = Resources::Instantiate("Prefabs/UI/Panels/IntroCardPanel", &harness->Root());
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponent<IntroCardPanel>();
    ASSERT_NE(panel, nullptr);
    auto has = [&](std::string_view name) {
        for (Node* picture : panel->_Pictures)
            if (picture && picture->name == name) return true;
        return false;
    };
    EXPECT_TRUE(has(IntroCards::FirstStartPage().Picture));
    for (const QuestionKind& kind : QuestionKinds::All()) {
        EXPECT_FALSE(kind.IntroText.empty()) << kind.Id.Stored();
        EXPECT_TRUE(has(kind.Picture.Name)) << kind.Id.Stored() << ": no picture " << kind.Picture.Name;
    }
}
