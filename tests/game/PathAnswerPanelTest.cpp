// The route answer screen on the real main scene: the answer as a set, the
// wrong options (always different from the answer, also for one route and for
// every route), the right answer's place over many seeded questions, the lines
// drawn at once on the small maps with their outlines and a colour per route,
// the judging of a tap, the press-and-hold that enlarges a card without
// choosing it, and option views beyond the three options.
#include <fmt/format.h>
#include <map>
#include <set>

#include "AnswerScreenFixture.h"
#include "answer/PathQuestionAnswerPanel.h"
#include "answer/PathQuestionOptionView.h"
#include "config/GameDefine.h"
#include "field/PathView.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/backend/PointerQueue.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Text.h"

using Model::Question::PathQuestion;
using OnePath = PathQuestion::OnePath;

namespace {
// Builds routes from number pairs: {1, 2} becomes top_1 to bottom_2. Order and repeats are kept,
// so a test can pass in several animals on one route.
std::vector<OnePath> Routes(std::initializer_list<std::pair<int, int>> list) {
    std::vector<OnePath> routes;
    for (auto [b, e] : list) routes.push_back({"top_" + std::to_string(b), "bottom_" + std::to_string(e)});
    return routes;
}
// Drops order and repeats, so two lists are equal here when they hold the same routes. Comparing
// the set's size with the list's size also shows whether a list repeats a route.
std::set<std::pair<std::string, std::string>> AsSet(const std::vector<OnePath>& list) {
    std::set<std::pair<std::string, std::string>> s;
    for (const auto& p : list) s.insert({p.BeginId, p.EndId});
    return s;
}

// Puts up the answer screen for a chosen list of routes and reads its options back. The panel
// pointer belongs to the latest Show; after Close it must not be used until the next Show sets it
// again.
struct PathAnswerPanelTest : AnswerScreenFixture {
    PathQuestionAnswerPanel* panel = nullptr;
    // The routes stand for what the animals walked, one entry each, repeats included. A failed
    // assertion here ends only this helper, not the test that called it.
    void Show(std::vector<OnePath> routes) {
        panel = Ask<PathQuestionAnswerPanel>(std::make_shared<PathQuestion>(std::move(routes)));
        ASSERT_NE(panel, nullptr);
    }
    const std::vector<PathQuestionOptionView*>& Views() const { return panel->_PathQuestionOptionViewList; }
    // The places of the views that show the answer.
    std::vector<size_t> RightPlaces() const {
        // Compares as sets, so an option with the answer's routes in another order counts as right
        // too. A single place in the result therefore also proves that the other options differ
        // from the answer.
        std::vector<size_t> at;
        for (size_t i = 0; i < Views().size(); ++i)
            if (AsSet(Views()[i]->GetPath()) == AsSet(panel->RightPathList())) at.push_back(i);
        return at;
    }
    // The extra frame lets the popped screen's nodes go before a loop shows the next question.
    void Close() {
        scene.ui->PopUIPanel();
        harness.StepFrame();
    }
    // The view's route lines, one per route of its option, in route order.
    static std::vector<PathView*> LinesOf(PathQuestionOptionView& view) {
        // Callers pair line i with route i. If the counts differ, the expectation reports it and
        // the list is cut to the shorter length, so that their loops never index past the option's
        // routes.
        std::vector<PathView*> lines;
        view.GetNode()->GetComponentsInChildren(lines);
        EXPECT_EQ(lines.size(), view.GetPath().size());
        lines.resize(std::min(lines.size(), view.GetPath().size()));
        return lines;
    }
};
}  // namespace

// Two animals share the route 1 to 2, so three walks give an answer of two routes, kept in the
// order they first came.
TEST_F(PathAnswerPanelTest, TheAnswerIsTheSetOfRoutesAndOptionsAreJudgedAsSets) {
    Show(Routes({{1, 2}, {1, 2}, {3, 1}}));
    EXPECT_EQ(panel->_QuestionText->text, "选择动物行走的<color=#ffa500ff>路线</color>");
    EXPECT_EQ(panel->GetAnswerDuration(), 10);
    EXPECT_EQ(panel->RightPathList(), Routes({{1, 2}, {3, 1}}));
    EXPECT_TRUE(log.Contains("path:top_1 -> bottom_2"));
    // The check works both ways, as equality of sets: a repeated route in another order still
    // matches, while a missing route (3 to 1) or an additional one (2 to 2) does not.
    EXPECT_TRUE(Model::Question::PathQuestion::IsListInclude(Routes({{1, 2}, {3, 1}}), Routes({{3, 1}, {1, 2}, {3, 1}})));
    EXPECT_FALSE(Model::Question::PathQuestion::IsListInclude(Routes({{1, 2}, {3, 1}}), Routes({{1, 2}})));
    EXPECT_FALSE(Model::Question::PathQuestion::IsListInclude(Routes({{1, 2}}), Routes({{1, 2}, {2, 2}})));
    // Three starts times three ends.
    EXPECT_EQ(PathQuestionAnswerPanel::AllPathList().size(), 9u);
}

TEST_F(PathAnswerPanelTest, WrongOptionsAlwaysDifferAndTheRightOneLandsOnEveryPlace) {
    std::vector<int> rightAt(3, 0);
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Must come before Show, which makes the options. The same seed gives the same question
        // again, so the number in the trace is enough to repeat a failure.
        Random::Seed(static_cast<uint64_t>(seed));
        // A play of 1 to 12 animals on random routes, so that some answers hold all nine.
        std::vector<OnePath> routes;
        // Runs from 1 (seed 0) to 12 (seed 11) and then starts over.
        const int animals = 1 + seed % 12;
        for (int i = 0; i < animals; ++i)
            routes.push_back(PathQuestionAnswerPanel::AllPathList()[static_cast<size_t>(Random::Range(0, 9))]);
        // Twelve draws seldom cover all nine routes, so every 25th seed, 12 of the 300, sets the
        // full answer outright and the branch for nine is sure to run.
        if (seed % 25 == 0) routes = PathQuestionAnswerPanel::AllPathList();
        Show(routes);
        const auto places = RightPlaces();
        ASSERT_EQ(places.size(), 1u) << "the answer must be shown exactly once";
        ++rightAt[places[0]];
        // Counted after repeats are dropped, so it can be smaller than the number of animals.
        const size_t answer = panel->RightPathList().size();
        for (size_t i = 0; i < 3; ++i) {
            if (i == places[0]) continue;
            const auto& option = Views()[i]->GetPath();
            if (answer == 9) {
                // Nothing left to bring in: a wrong option is the answer with routes taken away.
                EXPECT_LT(AsSet(option).size(), 9u);
                // Equal sizes mean that the shortened option repeats no route.
                EXPECT_EQ(AsSet(option).size(), option.size());
            } else {
                // With an answer of four routes a wrong option also has four. Since at least one
                // of them is foreign to the answer, at most three can be right, so it also leaves
                // out a route of the answer.
                EXPECT_EQ(option.size(), answer) << "a wrong option swaps routes, keeping the count";
                bool lacks = false;
                for (const auto& p : option)
                    lacks |= std::find(panel->RightPathList().begin(), panel->RightPathList().end(), p) ==
                             panel->RightPathList().end();
                EXPECT_TRUE(lacks) << "a wrong option holds a route the answer lacks";
            }
        }
        Close();
    }
    // An even spread would put the answer about 100 times on each place; 60 leaves room for chance
    // but fails if one place is clearly neglected.
    for (int at = 0; at < 3; ++at) EXPECT_GT(rightAt[static_cast<size_t>(at)], 60) << "place " << at;
}

// Both animals took the same route, so the answer is one route and a wrong option has to replace
// it entirely. Thirty seeds try different replacements.
TEST_F(PathAnswerPanelTest, ASingleRouteAnswerGetsTwoOneRouteWrongOptions) {
    for (int seed = 0; seed < 30; ++seed) {
        Random::Seed(static_cast<uint64_t>(seed));
        Show(Routes({{2, 3}, {2, 3}}));
        const auto places = RightPlaces();
        ASSERT_EQ(places.size(), 1u);
        for (size_t i = 0; i < 3; ++i) {
            if (i == places[0]) continue;
            ASSERT_EQ(Views()[i]->GetPath().size(), 1u);
            EXPECT_FALSE(Views()[i]->GetPath()[0] == (OnePath{"top_2", "bottom_3"}));
        }
        Close();
    }
}

// Calls the option maker directly with the full list. The second argument is how many routes to
// change: with none left to swap in, 1 leaves eight and 2 leaves seven.
TEST_F(PathAnswerPanelTest, AnAnswerOfEveryRouteGetsWrongOptionsWithRoutesTakenAway) {
    const std::vector<OnePath>& all = PathQuestionAnswerPanel::AllPathList();
    const auto one = PathQuestionAnswerPanel::GetNewPathList(all, 1);
    const auto two = PathQuestionAnswerPanel::GetNewPathList(all, 2);
    EXPECT_EQ(AsSet(one).size(), 8u);
    EXPECT_EQ(AsSet(two).size(), 7u);
    for (const auto& p : two) EXPECT_EQ(AsSet(all).count({p.BeginId, p.EndId}), 1u);
    // An empty answer gains routes instead.
    EXPECT_EQ(PathQuestionAnswerPanel::GetNewPathList({}, 2).size(), 2u);
}

// No frame is stepped here between Show and the checks, so a line still growing would not yet
// reach its end marker.
TEST_F(PathAnswerPanelTest, EachOptionDrawsItsRoutesAtOnceBetweenItsMarkers) {
    Show(Routes({{1, 1}, {2, 3}, {3, 2}}));
    for (PathQuestionOptionView* view : Views()) {
        const std::vector<PathView*> lines = LinesOf(*view);
        for (size_t i = 0; i < lines.size(); ++i) {
            const OnePath& route = view->GetPath()[i];
            Polyline* line = lines[i]->_UILineRenderer;
            ASSERT_NE(line, nullptr);
            const auto& points = line->Points;
            ASSERT_EQ(points.size(), 2u);
            // The markers are siblings of the view and are named by the route's ids, so each card
            // is measured against its own markers.
            const Vec3 begin = view->GetNode()->Parent()->Find(route.BeginId)->Position();
            const Vec3 end = view->GetNode()->Parent()->Find(route.EndId)->Position();
            // Points are in the line node's own space, markers are read in world space; both ends
            // are converted before comparing, which also takes in the card's place and scale.
            const Vec3 from = line->GetNode()->LocalToWorld({points[0].x, points[0].y, 0});
            const Vec3 to = line->GetNode()->LocalToWorld({points[1].x, points[1].y, 0});
            EXPECT_NEAR(from.x, begin.x, 1e-3);
            EXPECT_NEAR(from.y, begin.y, 1e-3);
            EXPECT_NEAR(to.x, end.x, 1e-3);
            EXPECT_NEAR(to.y, end.y, 1e-3);
            // Outlined: a wider, dark line on the same points, drawn first.
            Polyline* outline = lines[i]->_OutlineRenderer;
            ASSERT_NE(outline, nullptr);
            EXPECT_EQ(outline->Points, points);
            EXPECT_GT(outline->thickness, line->thickness);
            EXPECT_LT(outline->GetNode()->SiblingIndex(), line->GetNode()->SiblingIndex());
        }
    }
}

TEST_F(PathAnswerPanelTest, EachRouteHasAColourOfItsOwnOnEveryCard) {
    // The first colour met for each route. Later cards and later questions are held against it.
    std::map<std::pair<std::string, std::string>, Color> seen;
    std::set<std::string> colours;
    for (int seed = 0; seed < 40; ++seed) {
        Random::Seed(static_cast<uint64_t>(seed));
        Show(Routes({{1, 1}, {2, 3}, {3, 2}, {1, 2}}));
        for (PathQuestionOptionView* view : Views()) {
            const std::vector<PathView*> lines = LinesOf(*view);
            for (size_t i = 0; i < lines.size(); ++i) {
                const OnePath& route = view->GetPath()[i];
                const Color c = lines[i]->_UILineRenderer->color;
                // Emplace leaves an existing entry alone and returns it, so the next check
                // compares with the earlier colour. For a route met for the first time it compares
                // the colour with itself, and the colour is then noted.
                const auto [at, fresh] = seen.emplace(std::make_pair(route.BeginId, route.EndId), c);
                EXPECT_TRUE(at->second == c) << route.BeginId << " -> " << route.EndId << " changed colour";
                if (fresh) colours.insert(fmt::format("{}/{}/{}", c.r, c.g, c.b));
            }
        }
        Close();
    }
    // The answer holds only four routes; the other five can appear only in wrong options, which is
    // why many seeds are needed.
    EXPECT_EQ(seen.size(), 9u) << "every route came up";
    // One colour is added per new route, so two routes sharing a colour would leave eight colours
    // against nine routes.
    EXPECT_EQ(colours.size(), seen.size()) << "no two routes share a colour";
}

// Follows one press through its stages: too short to count, grown, released, back at rest. A
// normal tap afterwards shows that the screen was not left blocked.
TEST_F(PathAnswerPanelTest, AHeldCardGrowsWithoutChoosingAndATapStillChooses) {
    Show(Routes({{1, 2}, {3, 3}}));
    PathQuestionOptionView* view = Views()[0];
    Node* card = view->_AnswerButtonView->GetNode();
    // Taken before the press, to check later that the card returns to its place.
    const Vec3 rest = card->LocalPosition();
    const Vec2 at = PointerScript::ScreenCenter(*card);
    PointerQueue::Main().Down(at);
    harness.StepSeconds(view->_HoldSeconds / 2);
    EXPECT_FALSE(view->IsEnlarged()) << "not yet held long enough";
    // Completes the hold time, then adds the growing tween and a small margin, so the scale is
    // read when the card has its full size.
    harness.StepSeconds(view->_HoldSeconds / 2 + PathQuestionOptionView::kHoldTweenSeconds + 0.05);
    EXPECT_TRUE(view->IsEnlarged());
    EXPECT_NEAR(card->LocalScale().x, view->_HoldScale, 1e-3);
    EXPECT_EQ(card->SiblingIndex(), static_cast<int>(card->Parent()->Children().size()) - 1) << "in front of the others";
    // Released over the grown card: nothing is chosen, and the card goes back.
    PointerQueue::Main().Up(PointerScript::ScreenCenter(*card));
    harness.StepSeconds(PathQuestionOptionView::kHoldTweenSeconds + 0.05);
    EXPECT_FALSE(view->IsEnlarged());
    EXPECT_FALSE(log.Contains("回答正确"));
    EXPECT_FALSE(log.Contains("回答错误"));
    // A choice turns the mask on, so its being off shows, besides the log, that the release was
    // not taken as one.
    EXPECT_FALSE(panel->_MaskImage->GetNode()->ActiveSelf());
    EXPECT_NEAR(card->LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(card->LocalPosition().x, rest.x, 1e-3);
    // A tap after the hold chooses as before.
    Tap(*panel->RightOptionView()->_AnswerButtonView->GetNode());
    EXPECT_TRUE(log.Contains("回答正确"));
}

// The release that ends a hold must not choose, but here it never reaches the card. If the card
// went on waiting for that release, it would swallow the next real tap; using the right option
// makes the accepted tap visible in the log.
TEST_F(PathAnswerPanelTest, AHoldReleasedOffTheCardLeavesTheNextTapWorking) {
    Show(Routes({{1, 2}, {3, 3}}));
    PathQuestionOptionView* view = panel->RightOptionView();
    Node* card = view->_AnswerButtonView->GetNode();
    PointerQueue::Main().Down(PointerScript::ScreenCenter(*card));
    harness.StepSeconds(view->_HoldSeconds + 0.1);
    ASSERT_TRUE(view->IsEnlarged());
    PointerQueue::Main().Up({1, 1});  // the screen's corner, off every card
    harness.StepSeconds(0.3);
    EXPECT_FALSE(view->IsEnlarged());
    Tap(*card);
    EXPECT_TRUE(log.Contains("回答正确"));
}

TEST_F(PathAnswerPanelTest, TappingTheRightOptionWins) {
    Show(Routes({{1, 2}, {3, 3}}));
    Tap(*panel->RightOptionView()->_AnswerButtonView->GetNode());
    EXPECT_TRUE(log.Contains("回答正确"));
    // The mask and the right mark are checked straight after the tap, before the wait for the next
    // level.
    EXPECT_TRUE(panel->_MaskImage->GetNode()->ActiveSelf());
    EXPECT_TRUE(panel->RightOptionView()->_AnswerButtonView->IsRightShown());
    // The question belongs to level 1, so reaching level 2 is the sign that the win was carried
    // through.
    ASSERT_TRUE(harness.StepUntil([&] { return scene.manager->Record().GetCurLevel() == 2; }, 60 * 10));
}

TEST_F(PathAnswerPanelTest, AWrongTapMarksItThenTheRightOptionThenLoses) {
    Show(Routes({{1, 2}, {3, 3}}));
    AnswerButtonView* wrong = nullptr;
    // Two views qualify and the loop keeps the later one; either would do.
    for (auto* view : Views())
        if (view != panel->RightOptionView()) wrong = view->_AnswerButtonView;
    AnswerButtonView* right = panel->RightOptionView()->_AnswerButtonView;
    Tap(*wrong->GetNode());
    // The start for both delays below. Times are in microseconds, hence the division by 1e6 to
    // compare with the constants in seconds.
    const int64_t tapped = Now();
    EXPECT_TRUE(log.Contains("回答错误"));
    EXPECT_TRUE(wrong->IsWrongShown());
    // The right option must stay unmarked at first; it is shown only after the first delay.
    EXPECT_FALSE(right->IsRightShown());
    ASSERT_TRUE(harness.StepUntil([&] { return right->IsRightShown(); }, 60 * 5));
    EXPECT_NEAR(static_cast<double>(Now() - tapped) / 1e6, GameDefine::ANSWER_WRONG_AFTER_SHOW_RIGHT_ANSWER, 0.05);
    ASSERT_TRUE(harness.StepUntil([&] { return State() == EGameState::MaybeLose; }, 60 * 5));
    // Measured from the tap, not from the moment the right option was marked, so the two delays
    // add up.
    EXPECT_NEAR(static_cast<double>(Now() - tapped) / 1e6,
                GameDefine::ANSWER_WRONG_AFTER_SHOW_RIGHT_ANSWER + GameDefine::SHOW_RIGHT_ANSWER_AFTER_DURATION, 0.05);
}

// Builds the screen by hand instead of through Show, because the fourth view has to be in the list
// before OnEnter hands out the options.
TEST_F(PathAnswerPanelTest, OptionViewsBeyondTheThreeOptionsStayEmpty) {
    scene.manager->Record().CurLevel = 1;
    scene.manager->ChangeState(EGameState::Playing);
    // Stops the level's own routines, so that the play just started does not go on under the test;
    // the question is then set directly on the engine.
    scene.engine->StopAllRoutines();
    scene.engine->GameQuestion = std::make_shared<PathQuestion>(Routes({{1, 1}, {2, 2}}));
    // The real template with one more option: a copy of the screen's first option.
    Node* root = Resources::Instantiate(std::string(EasyUIManager::UIManager::kPanelPrefix) + "PathQuestionAnswerPanel",
                                        scene.ui->GetNode());
    auto* screen = root->GetComponent<PathQuestionAnswerPanel>();
    // A second copy of the screen serves only to supply one complete option.
    Node* other = Resources::Instantiate(std::string(EasyUIManager::UIManager::kPanelPrefix) + "PathQuestionAnswerPanel",
                                         root);
    PathQuestionOptionView* extra = other->GetComponent<PathQuestionAnswerPanel>()->_PathQuestionOptionViewList[0];
    Node* button = extra->_AnswerButtonView->GetNode();
    // The option must be moved out before its screen is destroyed below, or it would be destroyed
    // along with it.
    button->SetParent(root->Find("Options"));
    button->SetLocalPosition({0, -850, 0});  // below the others
    harness.GetScene().DestroyImmediate(other);
    screen->_PathQuestionOptionViewList.push_back(extra);
    harness.StepFrame();
    // Stands in for the call a push would make, with no parameter; the routes come from the
    // engine's question.
    screen->OnEnter({});
    const auto& views = screen->_PathQuestionOptionViewList;
    ASSERT_EQ(views.size(), 4u);
    std::set<size_t> sizes;
    int right = 0;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(views[i]->HasData());
        right += AsSet(views[i]->GetPath()) == AsSet(screen->RightPathList()) ? 1 : 0;
    }
    // The answer still appears once among the first three, so the added view did not take it.
    EXPECT_EQ(right, 1);
    EXPECT_FALSE(extra->HasData());
    std::vector<PathView*> lines;
    extra->GetNode()->GetComponentsInChildren(lines);
    EXPECT_TRUE(lines.empty());
    // Its button does nothing; the screen still takes a tap on a real option.
    Tap(*extra->_AnswerButtonView->GetNode());
    // Neither message may appear: an empty view must not count as a right or a wrong answer.
    EXPECT_FALSE(log.Contains("回答正确"));
    EXPECT_FALSE(log.Contains("回答错误"));
    Tap(*views[0]->_AnswerButtonView->GetNode());
    // No seed is set, so the first option may be right or wrong; either message shows that the tap
    // was judged.
    EXPECT_TRUE(log.Contains("回答正确") || log.Contains("回答错误"));
}
