// The food-winner question's text, its four fixed options and the judging of a tap.
#include "answer/WhoGetFoodQuestionAnswerPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "answer/AnswerButtonView.h"
#include "model/AnimalName.h"
#include "model/FoodName.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Model::Animal::AnimalName;
using Model::Animal::ParseAnimalType;
using Model::Food::FoodName;
using Model::Question::WhoGetFoodQuestion;

namespace {
// The animal pictures by kind, and a crossed-out paw for nobody.
std::string IconPath(Model::Animal::EAnimalType type) {
    // None has no picture of its own among the animals, so it is caught before the path is built
    // from the kind's name; Dog gives "Textures/Animal/Dog".
    if (type == Model::Animal::EAnimalType::None) return "Textures/UI/Icon_Nobody";
    return "Textures/Animal/" + std::string(ToString(type));
}

// A question without food still yields a printable word, so the log line and the question text can
// be built from it.
std::string FoodNameOf(const WhoGetFoodQuestion& question) {
    return question.Food ? FoodName::ByType(question.Food->Type) : std::string("Unknown");
}
}  // namespace

// Built once and returned by reference, so callers may hold on to it. RefreshOptionBtns reads the
// first three entries by index, so the list must not become shorter than that.
const std::vector<WhoGetFoodQuestionAnswerPanel::EAnimalType>& WhoGetFoodQuestionAnswerPanel::Options() {
    static const std::vector<EAnimalType> options{EAnimalType::Rabbit, EAnimalType::Panda, EAnimalType::Dog,
                                                  EAnimalType::None};
    return options;
}

void WhoGetFoodQuestionAnswerPanel::OnEnter(const std::any& param) {
    QuestionAnswerPanel::OnEnter(param);
    // Set before either refresh, because RefreshQuestion dereferences it unchecked. When it is
    // null the screen gets no text and its buttons no handlers.
    mQuestion = CurrentQuestion<WhoGetFoodQuestion>();
    if (!mQuestion) return;
    Log::Info("哪个动物得到了" + FoodNameOf(*mQuestion) + "？");
    RefreshQuestion();
    RefreshOptionBtns();
}

std::string WhoGetFoodQuestionAnswerPanel::QuestionTextOf(const WhoGetFoodQuestion& question) {
    // The words fill the sentence in list order, the animal phrase first and the food second; the
    // question mark is added here.
    return FormatText(WhoGetFoodQuestion::DicWithText[question.DicKey], {"哪种动物", FoodNameOf(question)}) + "?";
}

void WhoGetFoodQuestionAnswerPanel::RefreshQuestion() {
    if (_QuestionText) _QuestionText->text = QuestionTextOf(*mQuestion);
}

void WhoGetFoodQuestionAnswerPanel::RefreshOptionBtns() {
    const std::vector<EAnimalType>& options = Options();
    Log::Info(fmt::format("options:{0},{1},{2}", ToString(options[0]), ToString(options[1]), ToString(options[2])));
    InitBtns(options);
}

void WhoGetFoodQuestionAnswerPanel::InitBtns(const std::vector<EAnimalType>& options) {
    // The shorter list sets the limit: with three buttons and four options the last option,
    // nobody, is not shown, and surplus buttons are left as they are.
    const size_t count = std::min(_OptionBtns.size(), options.size());
    for (size_t i = 0; i < count; ++i) {
        AnswerButtonView* button = _OptionBtns[i];
        if (!button) continue;
        // The node's name is the only record of which kind a button stands for. OptionOf reads it
        // back for judging, logging and finding the right button, so changing it changes the
        // answer.
        button->GetNode()->name = OptionBtnName(ToString(options[i]));
        button->SetText(AnimalName::ByType(options[i]));
        button->SetIcon(IconPath(options[i]));
        // The handler holds raw pointers to the panel and the view, so both must outlive any
        // click.
        if (Button* tap = button->GetButton()) tap->onClick.Add([this, button] { OnAnswerBtnClicked(button); });
    }
}

// "AnswerBtn_Dog" gives the value "Dog" and then the kind Dog. An empty result means the name
// could not be parsed, which differs from None, the valid answer for nobody.
std::optional<WhoGetFoodQuestionAnswerPanel::EAnimalType> WhoGetFoodQuestionAnswerPanel::OptionOf(
    const AnswerButtonView& button) {
    return ParseAnimalType(OptionValue(button.GetNode()->name));
}

// Needs a question; OnAnswerBtnClicked and RightOptionBtn check for one before they call it.
WhoGetFoodQuestionAnswerPanel::EAnimalType WhoGetFoodQuestionAnswerPanel::RightAnswer() const {
    return mQuestion->RightAnswer();
}

void WhoGetFoodQuestionAnswerPanel::OnAnswerBtnClicked(AnswerButtonView* button) {
    if (!button || !mQuestion) return;
    const std::optional<EAnimalType> chosen = OptionOf(*button);
    // A name that gives no kind counts as a wrong answer rather than being ignored.
    Commit(button, chosen && *chosen == RightAnswer());
}

void WhoGetFoodQuestionAnswerPanel::LogChoice(const AnswerButtonView& button) {
    const std::optional<EAnimalType> chosen = OptionOf(button);
    Log::Info(fmt::format("OnAnswerBtnClicked:{0}", chosen ? ToString(*chosen) : button.GetNode()->name));
    Log::Info(fmt::format("Question Animal Type:{0}", ToString(RightAnswer())));
}

std::string WhoGetFoodQuestionAnswerPanel::AnswerWordsOf(const WhoGetFoodQuestion& question) {
    return AnimalName::ByType(question.RightAnswer());
}

AnswerButtonView* WhoGetFoodQuestionAnswerPanel::RightOptionBtn() const {
    for (AnswerButtonView* option : _OptionBtns)
        if (option && mQuestion && OptionOf(*option) == RightAnswer()) return option;
    return nullptr;
}
