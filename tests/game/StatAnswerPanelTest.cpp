// The counting answer screen: its question texts, the numbers it offers (exact
// draws and their spread), the buttons named after them, and the judging of a
// tap with the wrong-answer sequence.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "QuestionAnswerFixture.h"
#include "answer/StatQuestionAnswerPanel.h"
#include "platform/core/ScriptedRandom.h"
#include "question/StatStartWithFoodQuestion.h"

using Model::Animal::Animal;
using Model::Animal::AnimalPtr;
using Model::Animal::EAnimalType;
using Model::Question::StatQuestion;
using Model::Question::StatStartWithFoodQuestion;

namespace {
// Now() counts in microseconds, so this is one second.
constexpr int64_t kSecond = 1'000'000;

// The animals are default-made and nothing here marks them as dogs. They only fill the list a
// question is built from; zero or less gives an empty list.
std::vector<AnimalPtr> Dogs(int n) {
    std::vector<AnimalPtr> list;
    for (int i = 0; i < n; ++i) list.push_back(std::make_shared<Animal>());
    return list;
}

// A counting question with the given key and answer, of the kind the key belongs to.
std::shared_ptr<StatQuestion> Question(bool startWithFood, const std::string& key, int32_t cnt) {
    std::shared_ptr<StatQuestion> q =
        startWithFood ? std::make_shared<StatStartWithFoodQuestion>(Dogs(1)) : std::make_shared<StatQuestion>(Dogs(1));
    // Set after construction, so the key and the answer do not depend on what the constructor made
    // of the single animal. The caller must pair them properly: "Panda_True" and "All_Food" go
    // with startWithFood, "Dog" without.
    q->DicKey = key;
    q->Cnt = cnt;
    return q;
}

// The panel stays null until a test assigns it from Ask or Show, and Button() reads through it, so
// one of those must come first.
struct StatAnswerPanelTest : QuestionAnswerFixture {
    StatQuestionAnswerPanel* panel = nullptr;
    void SetUp() override {
        QuestionAnswerFixture::SetUp();
        Boot({Level(2), Level(2)});
    }
    // Looks the button up by its number, because the options are shuffled and its position is not
    // known. Null means the number was not offered.
    AnswerButtonView* Button(int32_t value) const {
        for (auto* b : panel->_OptionBtns)
            if (b->GetNode()->name == QuestionAnswerPanel::OptionBtnName(std::to_string(value))) return b;
        return nullptr;
    }
};

struct TextCase {
    const char* name;
    bool startWithFood;
    const char* key;
    int32_t cnt;
    const char* shown;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // the raw bytes of the struct.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};
// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct QuestionTextTest : StatAnswerPanelTest, ::testing::WithParamInterface<TextCase> {};
}  // namespace

TEST_P(QuestionTextTest, AsksHowManyWithTheQuestionsOwnText) {
    const TextCase& c = GetParam();
    panel = Ask<StatQuestionAnswerPanel>(Question(c.startWithFood, c.key, c.cnt));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_QuestionText->text, c.shown);
    EXPECT_TRUE(log.Contains("统计问题答案："));
    // The log carries the raw key and the answer, such as "Panda_True" with 2, while the text on
    // screen shows the animal's name and leaves the count out.
    EXPECT_TRUE(log.Contains(std::string(c.key) + "有" + std::to_string(c.cnt) + "只？"));
    EXPECT_EQ(panel->GetAnswerDuration(), 5);
    EXPECT_EQ(panel->_CountDownLine->_CountDownText->text, "5");
}

INSTANTIATE_TEST_SUITE_P(
    StatAnswerPanel, QuestionTextTest,
    ::testing::Values(TextCase{"Dog", false, "Dog", 3, "<color=#ffa500ff>小狗</color>有几只?"},
                      TextCase{"Rabbit", false, "Rabbit", 1, "<color=#ffa500ff>兔子</color>有几只?"},
                      TextCase{"PandaWithFood", true, "Panda_True", 2,
                               "开始就<color=#ffa500ff>带着食物</color>的<color=#ffa500ff>熊猫</color>有几只?"},
                      TextCase{"NobodyWithFood", true, "All_Food", 0,
                               "开始就<color=#ffa500ff>带着食物</color>的<color=#ffa500ff>动物</color>有几只?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatAnswerOptions, DrawsRejectNumbersBelowOneAndRepeatsThenShuffle) {
    // Offsets -2 (gives -1), 0 (1 again), 1 (2), 1 (2 again), 2 (3); then the
    // shuffle's swaps of 0 with 2, 1 with 1, 2 with 2.
    auto previous =
        Random::Install(std::make_unique<ScriptedRandom>(std::initializer_list<int>{-2, 0, 1, 1, 2, 2, 1, 2}));
    const std::vector<int32_t> options = StatQuestionAnswerPanel::GetRandomIntList(1, 3);
    // Install hands back the generator it replaces, so this restores the earlier one and returns
    // the scripted one, which makes the cast below valid.
    auto scripted = Random::Install(std::move(previous));
    EXPECT_EQ(options, (std::vector<int32_t>{3, 2, 1}));
    auto& s = static_cast<ScriptedRandom&>(*scripted);
    // All eight scripted numbers must be used: five offsets, of which two are kept, and three
    // shuffle swaps. The list goes from 1, 2, 3 to 3, 2, 1 with the first swap.
    EXPECT_EQ(s.IntsLeft(), 0u);
    EXPECT_EQ(s.Misses(), 0);
}

namespace {
struct SpreadCase {
    int32_t value;
    // Numbers at most 2 away from the answer, without those below 1 unless it is the answer
    // itself. For 2 that drops 0 and leaves 1 to 4; for 0 it leaves 0, 1 and 2.
    std::set<int32_t> allowed;  // the numbers that may be offered
};
struct OptionSpreadTest : ::testing::TestWithParam<SpreadCase> {};
}  // namespace

TEST_P(OptionSpreadTest, OffersTheAnswerAndDistinctNeighboursWithTheAnswerAnywhere) {
    // A fixed seed repeats the same draws on each run, so the count check at the end cannot pass
    // one time and fail the next.
    Random::Seed(3);
    const SpreadCase& c = GetParam();
    std::map<int, int> rightAt;
    std::set<int32_t> seen;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        const std::vector<int32_t> options = StatQuestionAnswerPanel::GetRandomIntList(c.value, 3);
        ASSERT_EQ(options.size(), 3u);
        ASSERT_EQ(std::set<int32_t>(options.begin(), options.end()).size(), 3u) << "distinct";
        const auto right = std::find(options.begin(), options.end(), c.value);
        ASSERT_NE(right, options.end());
        ++rightAt[static_cast<int>(right - options.begin())];
        for (int32_t o : options) {
            ASSERT_TRUE(c.allowed.count(o)) << o;
            seen.insert(o);
        }
    }
    // The loop has shown that nothing outside the allowed set appears; equality adds that nothing
    // in it is missing.
    EXPECT_EQ(seen, c.allowed) << "every neighbour turns up";
    // Each position should hold the answer about 1000 times in 3000 draws, give or take 150. An
    // answer left in first place would score 3000 there and 0 elsewhere.
    for (int at = 0; at < 3; ++at) EXPECT_NEAR(rightAt[at], kDraws / 3, kDraws * 0.05) << "position " << at;
}

INSTANTIATE_TEST_SUITE_P(StatAnswerPanel, OptionSpreadTest,
                         ::testing::Values(SpreadCase{0, {0, 1, 2}}, SpreadCase{1, {1, 2, 3}},
                                           SpreadCase{2, {1, 2, 3, 4}}, SpreadCase{5, {3, 4, 5, 6, 7}}),
                         [](const auto& info) { return "Answer" + std::to_string(info.param.value); });

// Only 1, 2 and 3 lie within 2 of the answer and are not below 1, so a request for five must end
// with three instead of drawing on for numbers that do not exist.
TEST(StatAnswerOptions, AskingForMoreThanThereAreGivesAllThereAre) {
    Random::Seed(4);
    std::vector<int32_t> options = StatQuestionAnswerPanel::GetRandomIntList(1, 5);
    std::sort(options.begin(), options.end());
    EXPECT_EQ(options, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(StatAnswerPanelTest, ButtonsAreNamedAndCaptionedWithTheirNumbers) {
    StopPlay();
    auto question = Question(false, "Dog", 1);
    // Offsets 1 and 2 give 2 and 3; the shuffle swaps 0 with 2 and leaves the rest.
    auto previous = Random::Install(std::make_unique<ScriptedRandom>(std::initializer_list<int>{1, 2, 2, 1, 2}));
    panel = Show<StatQuestionAnswerPanel>(question);
    // Restored before the assertion below, which leaves the test when it fails and would otherwise
    // keep the script installed for later tests.
    Random::Install(std::move(previous));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Names(panel->_OptionBtns), (std::vector<std::string>{"AnswerBtn_3", "AnswerBtn_2", "AnswerBtn_1"}));
    EXPECT_EQ(panel->_OptionBtns[0]->_Text->text, "3");
    EXPECT_EQ(panel->_OptionBtns[2]->_Text->text, "1");
    EXPECT_TRUE(log.Contains("options:3,2,1"));
}

TEST_F(StatAnswerPanelTest, ARightTapIsLoggedAndLeadsToWin) {
    panel = Ask<StatQuestionAnswerPanel>(Question(false, "Dog", 4));
    Tap("AnswerBtn_4");
    EXPECT_TRUE(log.Contains("OnAnswerBtnClicked:4"));
    EXPECT_TRUE(log.Contains("回答正确"));
    EXPECT_TRUE(Button(4)->IsRightShown());
    EXPECT_FALSE(log.Contains("回答错误"));
    // Stepping stops as soon as the entry is logged, and the test fails if 120 frames pass without
    // it.
    EXPECT_TRUE(harness.StepUntil([&] { return log.Contains("Win_Enter"); }, 120));
}

TEST_F(StatAnswerPanelTest, AWrongTapMarksItAtOnceTheRightOneHalfASecondLaterThenMaybeLose) {
    // With the answer 0 the only numbers possible are 0, 1 and 2, so all three buttons exist
    // whatever the random draws, and the test can tap 2 without a script.
    panel = Ask<StatQuestionAnswerPanel>(Question(true, "All_Food", 0));
    ASSERT_NE(Button(0), nullptr) << "0 is offered when it is the answer";
    std::vector<nlohmann::json> answered;
    const auto token = gm->OnAnswered.Add([&](const nlohmann::json& chosen) { answered.push_back(chosen); });
    Tap("AnswerBtn_2");
    // The handler holds a reference to the local list, so it is taken off once the tap has been
    // delivered.
    gm->OnAnswered.Remove(token);
    EXPECT_EQ(answered, (std::vector<nlohmann::json>{nlohmann::json{{"count", 2}}})) << "the count chosen, not the right one";
    const int64_t clickedAt = Now();
    EXPECT_TRUE(log.Contains("OnAnswerBtnClicked:2"));
    EXPECT_TRUE(log.Contains("回答错误"));
    EXPECT_TRUE(Button(2)->IsWrongShown());
    EXPECT_FALSE(Button(0)->IsRightShown());
    EXPECT_EQ(Played("Audio/Wrong"), std::vector<int64_t>{clickedAt});
    // The right button must still be unmarked after 29 frames and marked at the 30th, which pins
    // the half second to a single frame.
    harness.StepFrames(29);
    EXPECT_FALSE(Button(0)->IsRightShown());
    harness.StepFrame();
    EXPECT_TRUE(Button(0)->IsRightShown());
    EXPECT_FALSE(Button(1)->IsRightShown() || Button(1)->IsWrongShown());
    // Another 60 frames, again checked one frame short and then on time. With the first 30 that
    // makes 90 frames, or 1,500,000 microseconds since the tap.
    harness.StepFrames(59);
    EXPECT_NE(gm->GetState(), EGameState::MaybeLose);
    harness.StepFrame();
    EXPECT_EQ(gm->GetState(), EGameState::MaybeLose);
    EXPECT_EQ(Now() - clickedAt, kSecond + kSecond / 2);
    EXPECT_FALSE(log.Contains("Win_Enter"));
}
