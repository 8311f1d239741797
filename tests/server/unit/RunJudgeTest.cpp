// Judging runs against a hand-made sheet: the score is recomputed from the
// answers, and runs that no game could have sent are refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/ChosenAnswer.h"
#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "question/PictureChoiceQuestion.h"
#include "question/WhoGetFoodQuestion.h"
#include "server/RunJudge.h"

using nlohmann::json;

namespace {
// Judges runs against a small fixed sheet and checks how answers are read into one comparable
// form. Sheet() holds the right answers and AllRight() a run that wins them all; the refusal cases
// each spoil a fresh copy of that run in one place. The last tests call ChosenAnswer directly, for
// reading an answer and for deriving the right one from a question.
json Routes(std::vector<std::pair<std::string, std::string>> routes) {
    json list = json::array();
    for (const auto& [from, to] : routes) list.push_back(json::array({from, to}));
    return {{"routes", list}};
}

DaySheet Sheet() {
    DaySheet s;
    // Each level gives its kind, right answer, score and countdown in seconds. The scores add up
    // to 150, and since no two sums from the start are equal, a score shows where a run ended.
    s.Levels = {
        {StatQuestionCfg::kKind, {{"count", 3}}, 10, 5},
        {SequenceQuestionCfg::kKind, {{"order", json::array({"Dog", "Panda"})}}, 20, 12},
        {PathQuestionCfg::kKind, Routes({{"B1", "E1"}, {"B2", "E3"}}), 30, 10},
        {WhoGetFoodQuestionCfg::kKind, {{"animal", "None"}}, 40, 10},
        {StatStartWithFoodQuestionCfg::kKind, {{"count", 0}}, 50, 5},
    };
    return s;
}

// The default of 1500 ms lies within every countdown on the sheet, the shortest being 5 seconds.
json Level(json answer, int64_t ms = 1500) { return {{"answer", std::move(answer)}, {"ms", ms}}; }

json AllRight() {
    // The routes come in another order than on the sheet and one comes twice; both must still
    // count as right.
    return json::array({Level({{"count", 3}}), Level({{"order", json::array({"Dog", "Panda"})}}),
                        Level(Routes({{"B2", "E3"}, {"B1", "E1"}, {"B1", "E1"}})), Level({{"animal", "None"}}),
                        Level({{"count", 0}})});
}
}  // namespace

TEST(RunJudge, AllRightScoresEveryLevelWhateverOrderTheRoutesCameIn) {
    const RunVerdict v = RunJudge::Judge(Sheet(), AllRight());
    ASSERT_TRUE(v.Accepted) << v.Message;
    EXPECT_EQ(v.Sorce, 150);
    EXPECT_EQ(v.Won, 5);
}

TEST(RunJudge, TheRunEndsAtTheFirstWrongOrTimedOutAnswer) {
    struct Case {
        const char* what;
        json levels;
        int sorce, won;
    };
    // A run that ends in a wrong answer is accepted and keeps what it won before: 10 after the
    // first level, 10 + 20 = 30 after two. A timeout is a null answer at the full countdown, here
    // 12000 ms for 12 seconds. A wrong tap after only 120 ms is accepted as well.
    const Case cases[] = {
        {"wrong count first", json::array({Level({{"count", 4}})}), 0, 0},
        {"wrong order second", json::array({Level({{"count", 3}}), Level({{"order", json::array({"Panda", "Dog"})}})}), 10, 1},
        {"a route missing", json::array({Level({{"count", 3}}), Level({{"order", json::array({"Dog", "Panda"})}}),
                                         Level(Routes({{"B1", "E1"}}))}), 30, 2},
        {"timed out", json::array({Level({{"count", 3}}), Level(nullptr, 12000)}), 10, 1},
        {"a wrong tap in the first instant",
         json::array({Level({{"count", 3}}), Level({{"order", json::array({"Panda", "Dog"})}}, 120)}), 10, 1},
    };
    for (const Case& c : cases) {
        const RunVerdict v = RunJudge::Judge(Sheet(), c.levels);
        // The score means something only for an accepted run, so a refusal stops the test here
        // with its message.
        ASSERT_TRUE(v.Accepted) << c.what << ": " << v.Message;
        EXPECT_EQ(v.Sorce, c.sorce) << c.what;
        EXPECT_EQ(v.Won, c.won) << c.what;
    }
}

TEST(RunJudge, RunsNoGameSendsAreRefused) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* code;
    };
    // The codes tell apart what is amiss: bad_run for the shape or length of the run, bad_answer
    // for an answer of the wrong form, and too_fast or too_slow for its time. The two time cases
    // sit one millisecond outside their limits. Erasing level 4 leaves four right answers and a
    // fifth never given, while the shortened order is wrong with three levels still after it.
    const Case cases[] = {
        {"faster than a person", [](json& l) { l[1]["ms"] = RunJudge::kHumanFloorMs - 1; }, "too_fast"},
        {"after the countdown", [](json& l) { l[0]["ms"] = 5000 + RunJudge::kCountdownSlackMs + 1; }, "too_slow"},
        {"stops while right", [](json& l) { l.erase(4); }, "bad_run"},
        {"goes on after a wrong one", [](json& l) { l[1]["answer"]["order"] = json::array({"Dog"}); }, "bad_run"},
        {"more levels than the day", [](json& l) { l.push_back(l[0]); }, "bad_run"},
        {"empty", [](json& l) { l = json::array(); }, "bad_run"},
        {"a count of the wrong type", [](json& l) { l[0]["answer"] = {{"count", 3.5}}; }, "bad_answer"},
        {"a negative count", [](json& l) { l[0]["answer"] = {{"count", -1}}; }, "bad_answer"},
        {"another kind's answer", [](json& l) { l[0]["answer"] = {{"animal", "Dog"}}; }, "bad_answer"},
        {"a button's place", [](json& l) { l[3]["answer"] = {{"button", 2}}; }, "bad_answer"},
        {"an unknown animal", [](json& l) { l[3]["answer"] = {{"animal", "Cat"}}; }, "bad_answer"},
        {"None in an order", [](json& l) { l[1]["answer"] = {{"order", json::array({"Dog", "None"})}}; }, "bad_answer"},
        {"a route of three points", [](json& l) { l[2]["answer"] = {{"routes", json::array({json::array({"B1", "E1", "E2"})})}}; }, "bad_answer"},
        {"a point name with SQL", [](json& l) { l[2]["answer"] = Routes({{"B1'--", "E1"}}); }, "bad_answer"},
        {"ms missing", [](json& l) { l[0].erase("ms"); }, "bad_run"},
        {"a level not an object", [](json& l) { l[0] = 3; }, "bad_run"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so one change can't leak into the next.
        json levels = AllRight();
        c.change(levels);
        const RunVerdict v = RunJudge::Judge(Sheet(), levels);
        EXPECT_FALSE(v.Accepted) << c.what;
        // The code is compared too, since a run refused for some other reason would otherwise pass
        // the test.
        EXPECT_EQ(v.Code, c.code) << c.what << ": " << v.Message;
    }
}

TEST(RunJudge, ALevelWithNothingToAskCountsAsRight) {
    DaySheet s = Sheet();
    // With no right answer on the sheet, a null answer wins the level, and its 10 points still
    // count towards the 150.
    s.Levels[0].Right = nullptr;
    json levels = AllRight();
    levels[0]["answer"] = nullptr;
    const RunVerdict v = RunJudge::Judge(s, levels);
    ASSERT_TRUE(v.Accepted) << v.Message;
    EXPECT_EQ(v.Sorce, 150);
}

TEST(ChosenAnswer, RoutesAreASetAndTheOtherFormsAreExact) {
    std::string error;
    // Reading sorts the routes and drops the repeated one, so two answers with the same routes
    // compare equal.
    EXPECT_EQ(*ChosenAnswer::Read(PathQuestionCfg::kKind, Routes({{"B2", "E1"}, {"B1", "E2"}, {"B2", "E1"}}), error),
              Routes({{"B1", "E2"}, {"B2", "E1"}}));
    // An order is kept as given: sorting would put Dog before Rabbit and change the answer.
    EXPECT_EQ(*ChosenAnswer::Read(SequenceQuestionCfg::kKind, {{"order", json::array({"Rabbit", "Dog"})}}, error),
              (json{{"order", json::array({"Rabbit", "Dog"})}}));
    // An extra key is refused even though the count itself is fine.
    EXPECT_FALSE(ChosenAnswer::Read(StatQuestionCfg::kKind, {{"count", 3}, {"extra", 1}}, error));
    EXPECT_FALSE(ChosenAnswer::Read(StatQuestionCfg::kKind, {{"count", ChosenAnswer::kMaxCount + 1}}, error));
    json many = json::array();
    // The <= adds one item more than the limit allows.
    for (size_t i = 0; i <= ChosenAnswer::kMaxItems; ++i) many.push_back("Dog");
    EXPECT_FALSE(ChosenAnswer::Read(SequenceQuestionCfg::kKind, {{"order", many}}, error));
}

namespace {
// A picture-choice question of a kind other than the food-winner.
class PickOne : public Model::Question::PictureChoiceQuestion {
public:
    std::string_view TypeName() const override { return "PickOne"; }
    // RightOf is expected to take this value, not the option's label or its place in the list.
    std::string RightValue() const override { return "Panda"; }
    std::vector<Model::Question::PictureOption> Options() const override {
        return {{"Rabbit", "兔子", ""}, {"Panda", "熊猫", ""}};
    }
    std::string QuestionText() const override { return "?"; }
    int32_t AnswerSeconds() const override { return 5; }
};
}  // namespace

TEST(ChosenAnswer, APictureChoiceQuestionIsRightByThePickedOptionsValue) {
    EXPECT_EQ(ChosenAnswer::RightOf(PickOne()), (json{{"pick", "Panda"}}));
    // Built without a config or any data, the question has "None" as its right value. It is a
    // picture choice too, yet its answer goes under "animal" and not "pick".
    Model::Question::WhoGetFoodQuestion food(nullptr, nullptr);
    EXPECT_EQ(ChosenAnswer::RightOf(food), (json{{"animal", "None"}})) << "the food-winner keeps its form";
}
