// The table of question kinds against every registry keyed by a kind, as the
// game really builds them (MainScene::Build): every kind has an answer screen
// and a replay screen whose templates carry the right panels, its answers go
// into the history and come back as that kind, and the progress screen has its
// row; the shipped content has all it asks for;
// content asking a kind whose screen is missing is refused with one message;
// and a question whose answer screen cannot open still ends, in the loss screen.
#include <gtest/gtest.h>

#include <set>

#include "PlayFieldFixture.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "answer/QuestionAnswerPanel.h"
#include "content/ContentLoader.h"
#include "content/QuestionKind.h"
#include "flow/KindScreens.h"
#include "platform/core/Resources.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Text.h"
#include "replay/VideoPanel.h"
#include "flow/AnswerHistory.h"
#include "scene/Templates.h"
#include "screens/ProgressPanel.h"
#include "screens/ResultLosePanel.h"

using namespace field_test;

namespace {
// Fixture for tests that remove a screen's template and watch what the game does without it.
// Templates are registered by path in static Resources calls rather than in the fixture, so a
// removal would carry over into later tests if TearDown did not undo it.
class KindTableTest : public PlayFieldTest {
protected:
    void TearDown() override {
        RegisterAllTemplates();  // what a test took away
        PlayFieldTest::TearDown();
    }
    static void TakeAway(KindId id, bool answer) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // its templates intact.
        const QuestionKind* kind = QuestionKinds::Find(id);
        ASSERT_NE(kind, nullptr);
        Resources::Unregister(KindScreens::TemplatePath(answer ? kind->AnswerPanel : kind->VideoPanel));
    }
    template <class P>
    static bool TemplateCarries(std::string_view panel) {
        // The component is looked up by the base class and then cast, so a template that holds a
        // panel of another class fails just like one with no panel. The root's name must match
        // too.
        auto tree = Resources::Build(KindScreens::TemplatePath(panel));
        return tree && dynamic_cast<P*>(tree->GetComponent<EasyUIManager::BasePanel>()) != nullptr &&
               tree->name == std::string(panel);
    }
};
}  // namespace

TEST_F(KindTableTest, EveryKindHasItsRowInEveryRegistry) {
    // insert().second is false for an id already in the set, which is how a duplicate shows up.
    std::set<KindId> ids;
    auto progress = Resources::Build(KindScreens::TemplatePath(ProgressPanel::PanelName()));
    ASSERT_NE(progress, nullptr);
    for (const QuestionKind& kind : QuestionKinds::All()) {
        SCOPED_TRACE(std::string(kind.Id.CfgName()));
        EXPECT_TRUE(ids.insert(kind.Id).second) << "ids are unique";
        EXPECT_TRUE(TemplateCarries<QuestionAnswerPanel>(kind.AnswerPanel)) << kind.AnswerPanel;
        EXPECT_TRUE(TemplateCarries<VideoPanel>(kind.VideoPanel)) << kind.VideoPanel;

        AnswerRecord answer;
        answer.Date = {2026, 12, 23};
        answer.Kind = kind.Id;
        int skipped = 0;
        // A full round trip through the text form: a failed parse gives no list, while a kind the
        // parser does not know would show as a list without this answer.
        const auto back = AnswerHistory::Parse(AnswerHistory::Serialize({answer}), &skipped);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), 1u) << "the history keeps answers of every kind";
        EXPECT_EQ(back->front().Kind, kind.Id);

        // The row is found by the stored id, but its label must show the display name.
        Node* row = PointerScript::FindTopmost(*progress, "Kind_" + std::string(kind.Id.Stored()));
        ASSERT_NE(row, nullptr) << "a progress row per kind";
        Node* name = row->Find("Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetComponent<Text>()->text, kind.Id.Name());
    }
    // Load errors are ruled out first, so that the empty message below speaks of content that
    // really loaded.
    GameContent shipped = ContentLoader::Load(ContentLoader::DefaultDir());
    ASSERT_TRUE(shipped.Errors.empty());
    EXPECT_EQ(KindScreens::MissingFor(shipped), "");
}

TEST_F(KindTableTest, ContentAskingAKindWithoutItsScreenIsRefusedWithOneMessage) {
    auto order = std::make_shared<SequenceQuestionCfg>();
    GameContent content = TestScene::Content({CountingLevel(3), CountingLevel(3)});
    content.Files = {"levels/a.json"};
    content.Levels = {{0, 0, 1, content.LevelLists[0]->List[0]}, {0, 1, 2, content.LevelLists[0]->List[1]}};
    // Levels was filled from the same list entries, which are pointers, so level 2 now asks the
    // sequence kind while level 1 still counts.
    content.LevelLists[0]->List[1]->QuestionCfgList = {order};
    // The same content passes while the template is registered, so the message below can come only
    // from its removal.
    EXPECT_EQ(KindScreens::MissingFor(content), "");

    TakeAway(SequenceQuestionCfg::kKind, true);
    const std::string message = KindScreens::MissingFor(content);
    EXPECT_NE(message.find("SequenceQuestionCfg"), std::string::npos) << message;
    EXPECT_NE(message.find("level 2"), std::string::npos) << message;
    EXPECT_NE(message.find("Prefabs/UI/Panels/SequenceQuestionAnswerPanel"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    // Level 1's kind still has its screen and must not be named.
    EXPECT_EQ(message.find("StatQuestionCfg"), std::string::npos) << "only what is missing: " << message;
}

TEST_F(KindTableTest, AQuestionWhoseAnswerScreenCannotOpenEndsInTheLossScreenWithTheReason) {
    Boot({CountingLevel(2)});
    // Removed after Boot, so the scene starts normally and the gap is met only when the answer
    // screen is due.
    TakeAway(StatQuestionCfg::kKind, true);
    gm->Record().CurLevel = 1;
    gm->ChangeState(EGameState::Playing);
    // Waits for any state but Playing, for at most 3600 steps, so a wrong next state is reported
    // by the check below and not as a timeout.
    ASSERT_TRUE(harness.StepUntil([&] { return gm->GetState() != EGameState::Playing; }, 60 * 60));
    EXPECT_EQ(gm->GetState(), EGameState::MaybeLose) << "never left waiting on the map";
    ASSERT_NE(ui->Top(), nullptr);
    EXPECT_EQ(ui->Top()->GetNode()->name, "ResultLosePanel");
    Node* reason = PointerScript::FindTopmost(*ui->Top()->GetNode(), "ReasonText");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->GetComponent<Text>()->text, ResultLosePanel::kNoAnswerScreenText);
    EXPECT_TRUE(log.Contains("cannot be shown"));
    // The loss screen's choices work as after any loss.
    gm->ChangeState(EGameState::Lose);
    // The template is still missing, yet a new round must start, since the answer screen is needed
    // only at its end.
    gm->ChangeState(EGameState::Playing);
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
}

TEST_F(KindTableTest, AReplayWhoseScreenCannotOpenGoesBackToTheMenu) {
    Boot({CountingLevel(2)});
    // Only the replay screen goes; the answer screen stays, so the round can reach QuestionAnswer.
    TakeAway(StatQuestionCfg::kKind, false);
    gm->Record().CurLevel = 1;
    gm->ChangeState(EGameState::Playing);
    ASSERT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::QuestionAnswer; }, 60 * 60));
    gm->ChangeState(EGameState::Lose);
    gm->ChangeState(EGameState::Video);
    // No frame is stepped after asking for Video, so the fallback to the menu must happen within
    // that ChangeState call.
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
    EXPECT_EQ(ui->Top()->GetNode()->name, "MenuPanel");
    // A replay left running would go on behind the menu.
    EXPECT_FALSE(engine->VideoCorutine.IsRunning());
    EXPECT_TRUE(log.Contains("Video_Enter: the replay screen"));
}
