// The bot's moves on the order and route answer screens of the real main scene:
// drags and taps through the real pointer path lead to a right or a wrong
// answer, from a fresh screen and from one the player has already changed.
#include "game/AnswerScreenFixture.h"

#include "answer/AnimalDrag.h"
#include "answer/PathQuestionAnswerPanel.h"
#include "answer/PathQuestionOptionView.h"
#include "answer/SequenceQuestionAnswerPanel.h"
#include "app/PathAnswerMoves.h"
#include "app/SequenceAnswerMoves.h"

using Model::Animal::Animal;
using Model::Animal::AnimalPtr;
using Model::Animal::EAnimalType;
using Model::Question::PathQuestion;
using Model::Question::SequenceQuestion;

namespace {
// One round of the order question: the animals that walked, what the bot is asked to do, and how
// the round must end.
struct OrderCase {
    const char* name;
    std::vector<EAnimalType> kinds;
    bool right;
    bool messUpFirst;  // the player has dropped two pictures before the bot moves
    EGameState outcome;
    bool committed;  // the commit button was used
    // GoogleTest finds this by its name and prints the case's name in place of its raw bytes.
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};
struct OrderMovesTest : AnswerScreenFixture, ::testing::WithParamInterface<OrderCase> {};
}  // namespace

TEST_P(OrderMovesTest, TheBotsDragsGiveTheAnswerAskedFor) {
    const OrderCase& c = GetParam();
    std::vector<AnimalPtr> animals;
    for (EAnimalType kind : c.kinds) {
        animals.push_back(std::make_shared<Animal>());
        animals.back()->Type = kind;
    }
    // The second argument asks for as many animals as walked, so the whole order has to be given.
    auto question = std::make_shared<SequenceQuestion>(animals, static_cast<int32_t>(animals.size()));
    auto* panel = Ask<SequenceQuestionAnswerPanel>(question);
    ASSERT_NE(panel, nullptr);
    // No frame has run since the question was asked, so the bot must report that the screen is not
    // there yet; the two frames after this bring it up.
    EXPECT_EQ(SequenceAnswerMoves::Move(harness.Root(), *question, c.right), AnswerStep::NotShown);
    harness.StepFrames(2);
    if (c.messUpFirst) {
        // The first picture goes to the last slot and the second to the first, so the bot meets
        // slots already filled. The waits let each drop settle before the next move.
        PointerScript::Drag(*panel->AnimalDrags()[0]->GetNode(), *panel->AnswerSolts().back()->GetNode());
        harness.StepSeconds(0.3);
        PointerScript::Drag(*panel->AnimalDrags()[1]->GetNode(), *panel->AnswerSolts().front()->GetNode());
        harness.StepSeconds(0.3);
    }
    AnswerStep step = AnswerStep::Acted;
    // Each call makes one move, and the half second after it lets that move play out before the
    // bot looks again. The bound of 40 turns a bot that never finishes into a failure instead of a
    // hang.
    for (int moves = 0; step != AnswerStep::Committed && moves < 40; ++moves) {
        step = SequenceAnswerMoves::Move(harness.Root(), *question, c.right);
        harness.StepSeconds(0.5);
    }
    ASSERT_EQ(step, AnswerStep::Committed);
    // The bot reports Committed even when it had no wrong order to give, so whether the panel was
    // really answered is checked apart from the step.
    EXPECT_EQ(panel->IsAnswerFinished(), c.committed);
    if (c.committed) {
        const bool right = panel->GetOptionAnswerList() == panel->GetAnswerList();
        EXPECT_EQ(right, c.right);
    }
    // A win moves on to level 2, and the Win state may have passed by the time it is looked at, so
    // reaching that level ends the wait too.
    ASSERT_TRUE(harness.StepUntil([&] { return State() == c.outcome || scene.manager->Record().GetCurLevel() == 2; },
                                  60 * 20));
    if (c.outcome == EGameState::Win) EXPECT_EQ(scene.manager->Record().GetCurLevel(), 2);
    else EXPECT_EQ(State(), EGameState::MaybeLose);
}

// The cases cover right and wrong, each from a fresh screen and from a changed one, with repeated
// kinds among them. In the last, two pandas have no wrong order, so the bot leaves the panel alone
// and the round is lost without a commit.
INSTANTIATE_TEST_SUITE_P(
    AnswerMoves, OrderMovesTest,
    ::testing::Values(
        OrderCase{"RightInOrder", {EAnimalType::Dog, EAnimalType::Panda, EAnimalType::Rabbit}, true, false,
                  EGameState::Win, true},
        OrderCase{"RightAfterThePlayerMovedPictures",
                  {EAnimalType::Rabbit, EAnimalType::Dog, EAnimalType::Rabbit, EAnimalType::Panda, EAnimalType::Dog},
                  true, true, EGameState::Win, true},
        OrderCase{"WrongInAnotherOrder", {EAnimalType::Dog, EAnimalType::Dog, EAnimalType::Rabbit}, false, false,
                  EGameState::MaybeLose, true},
        OrderCase{"WrongAfterThePlayerMovedPictures", {EAnimalType::Panda, EAnimalType::Dog, EAnimalType::Rabbit},
                  false, true, EGameState::MaybeLose, true},
        OrderCase{"WrongWithOneKindOnlyLeavesItToTheTimeOut", {EAnimalType::Panda, EAnimalType::Panda}, false, false,
                  EGameState::MaybeLose, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SequenceAnswerMoves, AWrongOrderExchangesTheFirstAnimalWithTheFirstOfAnotherKind) {
    using K = EAnimalType;
    // The first dog, at index 0, changes places with the rabbit at index 2, the first animal of
    // another kind; the dog between them stays.
    EXPECT_EQ(SequenceAnswerMoves::Wanted({K::Dog, K::Dog, K::Rabbit}, false), (std::vector<K>{K::Rabbit, K::Dog, K::Dog}));
    EXPECT_EQ(SequenceAnswerMoves::Wanted({K::Dog, K::Panda}, true), (std::vector<K>{K::Dog, K::Panda}));
    // With one kind only, every order is the right one, so an empty list says that no wrong order
    // exists.
    EXPECT_TRUE(SequenceAnswerMoves::Wanted({K::Rabbit, K::Rabbit}, false).empty());
}

namespace {
// One round of the route question; a single tap answers it, so there is no changed screen to start
// from.
struct RouteCase {
    const char* name;
    bool everyRoute;  // the animals walked all nine routes
    bool right;
};
struct RouteMovesTest : AnswerScreenFixture, ::testing::WithParamInterface<RouteCase> {};
}  // namespace

TEST_P(RouteMovesTest, TheBotTapsTheRightOptionOrAWrongOne) {
    const RouteCase& c = GetParam();
    // The short list leaves most routes unwalked. With all nine walked, the bot must still find an
    // option that is wrong.
    const auto routes = c.everyRoute ? PathQuestionAnswerPanel::AllPathList()
                                     : std::vector<PathQuestion::OnePath>{{"top_1", "bottom_2"}, {"top_3", "bottom_1"}};
    auto question = std::make_shared<PathQuestion>(routes);
    auto* panel = Ask<PathQuestionAnswerPanel>(question);
    ASSERT_NE(panel, nullptr);
    // Unlike the order screen, this one is answered by the first call, with no frames stepped
    // beforehand.
    ASSERT_EQ(PathAnswerMoves::Move(harness.Root(), *question, c.right), AnswerStep::Committed);
    harness.StepFrame();
    ASSERT_TRUE(panel->IsAnswerFinished());
    // Both messages are checked, so a round that logged neither, or both, fails as well.
    EXPECT_EQ(log.Contains("回答正确"), c.right);
    EXPECT_EQ(log.Contains("回答错误"), !c.right);
}

INSTANTIATE_TEST_SUITE_P(AnswerMoves, RouteMovesTest,
                         ::testing::Values(RouteCase{"Right", false, true}, RouteCase{"Wrong", false, false},
                                           RouteCase{"RightOfEveryRoute", true, true},
                                           RouteCase{"WrongOfEveryRoute", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
