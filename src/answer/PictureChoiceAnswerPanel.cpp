// The picture-choice question's card, its options and the judging of a tap.
#include "answer/PictureChoiceAnswerPanel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "answer/AnswerButtonView.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Model::Question::PictureChoiceQuestion;
using Model::Question::PictureOption;

// Shows a picture-choice question on a fixed set of buttons and judges the one tapped. The
// question is fetched first, then its options are laid over the buttons, and each option's value
// is stored in its button's node name. Tapping, logging and finding the right option all read the
// value back from that name, so renaming a button while the screen is up would break the judging.
void PictureChoiceAnswerPanel::OnEnter(const std::any& param) {
    mQuestion = CurrentQuestion<PictureChoiceQuestion>();  // before the clock starts: it sets the limit
    QuestionAnswerPanel::OnEnter(param);
    if (!mQuestion) return;
    Log::Info(mQuestion->AskedLine());
    if (_QuestionText) _QuestionText->text = mQuestion->QuestionText();
    Log::Info(mQuestion->OptionsLine());
    ShowOptions(mQuestion->Options());
}

int32_t PictureChoiceAnswerPanel::GetAnswerDuration() const {
    return mQuestion ? mQuestion->AnswerSeconds() : QuestionAnswerPanel::GetAnswerDuration();
}

void PictureChoiceAnswerPanel::ShowOptions(const std::vector<PictureOption>& options) {
    // Five options on four buttons show the first four and log an error; two options on four
    // buttons leave two to be hidden below.
    const size_t count = std::min(_OptionBtns.size(), options.size());
    if (count < options.size())
        Log::Error(fmt::format("answer screen {0}: {1} options, but only {2} buttons; the rest are not shown",
                               GetNode()->name, options.size(), _OptionBtns.size()));
    // Entry count - 1 holds the layout for that many options: three options use _Places[2]. The
    // test for count > 0 comes first because 0 - 1 would wrap around in size_t. Without a layout
    // the buttons stay where they are.
    const std::vector<Vec3>* places = count > 0 && count <= _Places.size() ? &_Places[count - 1] : nullptr;
    for (size_t i = 0; i < _OptionBtns.size(); ++i) {
        AnswerButtonView* button = _OptionBtns[i];
        if (!button) continue;
        button->GetNode()->SetActive(i < count);
        if (i >= count) continue;
        button->GetNode()->name = OptionBtnName(options[i].Value);
        button->SetText(options[i].Caption);
        button->SetIcon(options[i].Picture);
        if (places && i < places->size()) button->GetNode()->SetLocalPosition((*places)[i]);
        // Each call adds a handler and removes none, so options are to be shown once per screen.
        if (Button* tap = button->GetButton()) tap->onClick.Add([this, button] { OnAnswerBtnClicked(button); });
    }
}

void PictureChoiceAnswerPanel::OnAnswerBtnClicked(AnswerButtonView* button) {
    if (!button || !mQuestion) return;
    const std::string_view value = OptionValue(button->GetNode()->name);
    Commit(button, value == mQuestion->RightValue(), mQuestion->ChosenOf(value));
}

void PictureChoiceAnswerPanel::LogChoice(const AnswerButtonView& button) {
    const std::string_view value = OptionValue(button.GetNode()->name);
    Log::Info(fmt::format("OnAnswerBtnClicked:{0}", value.empty() ? button.GetNode()->name : std::string(value)));
    Log::Info(mQuestion->RightLine());
}

AnswerButtonView* PictureChoiceAnswerPanel::RightOptionBtn() const {
    if (!mQuestion) return nullptr;
    const std::string right = mQuestion->RightValue();
    // Inactive buttons are passed over because they were not renamed for this question, so their
    // names say nothing about its options.
    for (AnswerButtonView* option : _OptionBtns)
        if (option && option->GetNode()->ActiveSelf() && OptionValue(option->GetNode()->name) == right) return option;
    return nullptr;
}
