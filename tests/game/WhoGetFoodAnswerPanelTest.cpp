// The food-winner question on the shared picture-choice screen: its question
// text per food, the fixed options with captions and pictures, the ten-second
// limit, and the judging of a tap (with nobody as an answer) with the
// wrong-answer sequence; and the screen with fewer options than buttons.
#include <nlohmann/json.hpp>

#include "QuestionAnswerFixture.h"
#include "answer/PictureChoiceAnswerPanel.h"
#include "content/QuestionKind.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "question/WhoGetFoodQuestion.h"

using Model::Animal::Animal;
using Model::Animal::EAnimalType;
using Model::Food::EFoodType;
using Model::Food::Food;
using Model::Question::WhoGetFoodQuestion;

namespace {
// The clock read by Now() counts in microseconds.
constexpr int64_t kSecond = 1'000'000;

// An empty winner becomes a null animal, which is how the question says that nobody took the food;
// the right option is then "None".
std::shared_ptr<WhoGetFoodQuestion> Question(EFoodType food, std::optional<EAnimalType> winner) {
    std::shared_ptr<Animal> animal;
    if (winner) {
        animal = std::make_shared<Animal>();
        animal->Type = *winner;
    }
    return std::make_shared<WhoGetFoodQuestion>(std::make_shared<Food>(food), animal);
}

// Each test boots two levels and puts a question straight on the screen with AskFood, without
// playing up to it. It then taps buttons by node name or lets time run, and reads the outcome from
// button marks, the log and the game state.
struct WhoGetFoodAnswerPanelTest : QuestionAnswerFixture {
    PictureChoiceAnswerPanel* panel = nullptr;
    void SetUp() override {
        QuestionAnswerFixture::SetUp();
        Boot({Level(2), Level(2)});
    }
    // The question on the screen the food-winner row names.
    PictureChoiceAnswerPanel* AskFood(Model::Question::QuestionPtr question) {
        // Play is stopped first, so the question shown next is the only thing running toward an
        // answer.
        StopPlay();
        // The screen's name comes from the row for the food-winner kind, whatever question is
        // passed in. The row must exist, as the result of Find is used unchecked.
        return Show<PictureChoiceAnswerPanel>(std::move(question),
                                              std::string(QuestionKinds::Find(WhoGetFoodQuestionCfg::kKind)->AnswerPanel));
    }
    // Finds a button by its option value, such as "None". Hidden buttons are searched too, and
    // null comes back when no name matches.
    AnswerButtonView* Button(const std::string& kind) const {
        for (auto* b : panel->_OptionBtns)
            if (b->GetNode()->name == "AnswerBtn_" + kind) return b;
        return nullptr;
    }
};

struct FoodCase {
    EFoodType food;
    const char* name;
};
struct FoodTextTest : WhoGetFoodAnswerPanelTest, ::testing::WithParamInterface<FoodCase> {};
}  // namespace

TEST_P(FoodTextTest, AsksWhichKindOfAnimalGotTheFood) {
    // The winner stays Dog for all the foods, as the question text depends on the food alone.
    panel = AskFood(Question(GetParam().food, EAnimalType::Dog));
    ASSERT_NE(panel, nullptr);
    const std::string food = GetParam().name;
    EXPECT_EQ(panel->_QuestionText->text,
              "<color=#ffa500ff>哪种动物</color>在地图中得到了<color=#ffa500ff>" + food + "</color>?");
    // The logged question is worded apart from the one on screen: 哪个 instead of 哪种, no colour tags
    // and a full-width question mark. The two are compared separately for that reason.
    EXPECT_TRUE(log.Contains("哪个动物得到了" + food + "？"));
}

INSTANTIATE_TEST_SUITE_P(WhoGetFoodAnswerPanel, FoodTextTest,
                         ::testing::Values(FoodCase{EFoodType::Food_Dog, "骨头"},
                                           FoodCase{EFoodType::Food_Panda, "竹子"},
                                           FoodCase{EFoodType::Food_Rabbit, "胡萝卜"}),
                         [](const auto& info) { return std::string(ToString(info.param.food)); });

TEST_F(WhoGetFoodAnswerPanelTest, OptionsAreAlwaysRabbitPandaDogNoneWithCaptionsAndPictures) {
    // Two different winners show that the order of the options does not give the answer away.
    for (EAnimalType winner : {EAnimalType::Dog, EAnimalType::Rabbit}) {
        panel = AskFood(Question(EFoodType::Food_Dog, winner));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Names(panel->_OptionBtns),
                  (std::vector<std::string>{"AnswerBtn_Rabbit", "AnswerBtn_Panda", "AnswerBtn_Dog", "AnswerBtn_None"}));
        std::vector<std::string> captions, pictures;
        for (auto* b : panel->_OptionBtns) {
            captions.push_back(b->_Text->text);
            // A hidden picture is recorded as empty text, so a sprite that is set but not visible
            // fails the comparison.
            pictures.push_back(b->_Icon->GetNode()->ActiveSelf() ? b->_Icon->sprite : "");
        }
        EXPECT_EQ(captions, (std::vector<std::string>{"兔子", "熊猫", "小狗", "没有"}));
        EXPECT_EQ(pictures, (std::vector<std::string>{"Textures/Animal/Rabbit", "Textures/Animal/Panda",
                                                      "Textures/Animal/Dog", "Textures/UI/Icon_Nobody"}));
        EXPECT_TRUE(log.Contains("options:Rabbit,Panda,Dog"));
        // Clears the screen before the next question; the pointer in panel is replaced at the top
        // of the loop.
        ui->PopAllUIPanel();
    }
}

TEST_F(WhoGetFoodAnswerPanelTest, TheLimitIsTenSecondsAndATimeoutMarksNothing) {
    panel = AskFood(Question(EFoodType::Food_Panda, std::nullopt));
    std::vector<nlohmann::json> answered;
    const auto token = gm->OnAnswered.Add([&](const nlohmann::json& chosen) { answered.push_back(chosen); });
    EXPECT_EQ(panel->_CountDownLine->_CountDownText->text, "10");
    // One frame short of ten seconds at sixty a second. The sliver of time left still reads "1",
    // so the display rounds up, and the next frame is the time-out.
    harness.StepFrames(599);
    EXPECT_NE(gm->GetState(), EGameState::MaybeLose);
    EXPECT_EQ(panel->_CountDownLine->_CountDownText->text, "1");
    harness.StepFrame();
    EXPECT_EQ(gm->GetState(), EGameState::MaybeLose);
    gm->OnAnswered.Remove(token);
    // Exactly one event, holding a JSON null. An empty list would mean that the time-out was never
    // announced.
    EXPECT_EQ(answered, (std::vector<nlohmann::json>{nullptr})) << "a time-out chose nothing";
    EXPECT_EQ(panel->_CountDownLine->_CountDownText->text, CountDownLine::kTimeUpText);
    // Late: the right option (nobody took the food) is shown, nothing is marked wrong.
    for (auto* b : panel->_OptionBtns) {
        EXPECT_FALSE(b->IsWrongShown());
        EXPECT_EQ(b->IsRightShown(), b->GetNode()->name == QuestionAnswerPanel::OptionBtnName("None")) << b->GetNode()->name;
    }
}

namespace {
struct TapCase {
    const char* name;
    std::optional<EAnimalType> winner;
    const char* tapped;
    // Names the right button as well: "None" when there is no winner, otherwise the winner's kind.
    const char* rightType;  // as logged
    bool right;
    // Lets the test framework print the case's name where it would otherwise dump the bytes of the
    // struct.
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};
struct JudgeTest : WhoGetFoodAnswerPanelTest, ::testing::WithParamInterface<TapCase> {};
}  // namespace

TEST_P(JudgeTest, ATapIsRightOnlyOnTheWinnersKind) {
    const TapCase& c = GetParam();
    panel = AskFood(Question(EFoodType::Food_Rabbit, c.winner));
    std::vector<nlohmann::json> answered;
    const auto token = gm->OnAnswered.Add([&](const nlohmann::json& chosen) { answered.push_back(chosen); });
    Tap(std::string("AnswerBtn_") + c.tapped);
    // The event has already fired inside the tap. The handler writes to a local vector, so it is
    // taken off before the vector can go out of scope.
    gm->OnAnswered.Remove(token);
    // The answered event carries the animal picked, right or wrong, not the button's place.
    EXPECT_EQ(answered, (std::vector<nlohmann::json>{nlohmann::json{{"animal", c.tapped}}}));
    const int64_t clickedAt = Now();
    EXPECT_TRUE(log.Contains(std::string("OnAnswerBtnClicked:") + c.tapped));
    EXPECT_TRUE(log.Contains(std::string("Question Animal Type:") + c.rightType));
    EXPECT_EQ(log.Contains("回答正确"), c.right);
    EXPECT_EQ(log.Contains("回答错误"), !c.right);
    AnswerButtonView* tapped = Button(c.tapped);
    AnswerButtonView* winner = Button(c.rightType);
    if (c.right) {
        EXPECT_TRUE(tapped->IsRightShown());
        ASSERT_TRUE(harness.StepUntil([&] { return log.Contains("Win_Enter"); }, 600));
        // 1 + 0.2 + 0.5 seconds, so 1,700,000 microseconds from the tap to the win.
        EXPECT_EQ(Now() - clickedAt, kSecond + kSecond / 5 + kSecond / 2);  // a 2-point level
        return;
    }
    EXPECT_TRUE(tapped->IsWrongShown());
    // The wrong mark stands alone for 29 frames. On the 30th, half a second after the tap, the
    // right option is marked beside it.
    harness.StepFrames(29);
    EXPECT_FALSE(winner->IsRightShown());
    harness.StepFrame();
    EXPECT_TRUE(winner->IsRightShown());
    int marked = 0;
    // A button carrying both marks would count twice. A total of two, with the checks above,
    // leaves one wrong and one right mark and the other buttons plain.
    for (auto* b : panel->_OptionBtns) marked += (b->IsRightShown() ? 1 : 0) + (b->IsWrongShown() ? 1 : 0);
    EXPECT_EQ(marked, 2);
    ASSERT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::MaybeLose; }, 600));
    // 1.5 seconds from the tap, so the right option stays visible for one second before the state
    // changes.
    EXPECT_EQ(Now() - clickedAt, kSecond + kSecond / 2);
    EXPECT_FALSE(log.Contains("Win_Enter"));
}

// Covers "None" as a right answer, as a wrong one, and as the answer missed by tapping an animal.
// The case names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(WhoGetFoodAnswerPanel, JudgeTest,
                         ::testing::Values(TapCase{"PandaGotItTapPanda", EAnimalType::Panda, "Panda", "Panda", true},
                                           TapCase{"NobodyGotItTapNone", std::nullopt, "None", "None", true},
                                           TapCase{"NobodyGotItTapDog", std::nullopt, "Dog", "None", false},
                                           TapCase{"RabbitGotItTapNone", EAnimalType::Rabbit, "None", "Rabbit", false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// A picture-choice question of three options, as a later kind may ask.
class ThreePictures : public Model::Question::PictureChoiceQuestion {
public:
    std::string_view TypeName() const override { return "ThreePictures"; }
    // Matched against the first text of an option, not its caption or place.
    std::string RightValue() const override { return "Panda"; }
    std::vector<Model::Question::PictureOption> Options() const override {
        return {{"Rabbit", "兔子", "Textures/Animal/Rabbit"},
                {"Panda", "熊猫", "Textures/Animal/Panda"},
                {"Dog", "小狗", "Textures/Animal/Dog"}};
    }
    std::string QuestionText() const override { return "哪种动物先出场?"; }
    // Not ten, so the countdown's "7" shows that the limit is read from the question.
    int32_t AnswerSeconds() const override { return 7; }
};
}  // namespace

TEST_F(WhoGetFoodAnswerPanelTest, ThreeOptionsShowThreeButtonsTheOddOneCentredAndAreJudgedByValue) {
    panel = AskFood(std::make_shared<ThreePictures>());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_QuestionText->text, "哪种动物先出场?");
    EXPECT_EQ(panel->_CountDownLine->_CountDownText->text, "7");
    EXPECT_TRUE(log.Contains("options:Rabbit,Panda,Dog"));
    // The button list keeps its full size with fewer options; the spare button is only hidden, so
    // the visible ones are picked out by their active state.
    ASSERT_EQ(panel->_OptionBtns.size(), Model::Question::PictureChoiceQuestion::kMaxOptions);
    std::vector<Node*> shown;
    for (auto* b : panel->_OptionBtns)
        if (b->GetNode()->ActiveSelf()) shown.push_back(b->GetNode());
    ASSERT_EQ(shown.size(), 3u);
    // The first two share a row, mirrored about the centre line; the third sits alone below them
    // at x 0.
    EXPECT_EQ(shown[0]->LocalPosition().y, shown[1]->LocalPosition().y);
    EXPECT_EQ(shown[0]->LocalPosition().x, -shown[1]->LocalPosition().x);
    EXPECT_LT(shown[2]->LocalPosition().y, shown[0]->LocalPosition().y);
    EXPECT_EQ(shown[2]->LocalPosition().x, 0);
    // The words are the caption of the right option, where the log lines below carry its value,
    // "Panda".
    EXPECT_EQ(panel->RightAnswerWords(), "熊猫");

    Tap("AnswerBtn_Panda");
    EXPECT_TRUE(log.Contains("OnAnswerBtnClicked:Panda"));
    EXPECT_TRUE(log.Contains("Right answer:Panda"));
    EXPECT_TRUE(log.Contains("回答正确"));
}
