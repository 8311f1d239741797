// The counting question's text, its three numbers and the judging of a tap.
#include "answer/StatQuestionAnswerPanel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <string>

#include "answer/AnswerButtonView.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Model::Question::StatQuestion;

void StatQuestionAnswerPanel::OnEnter(const std::any& param) {
    QuestionAnswerPanel::OnEnter(param);
    mQuestion = CurrentQuestion<StatQuestion>();
    // Returns before the text and buttons are touched; the methods called below use mQuestion
    // without checking it.
    if (!mQuestion) return;
    Log::Info("统计问题答案：");
    Log::Info(fmt::format("{0}有{1}只？", mQuestion->DicKey, mQuestion->Cnt));
    RefreshQuestion();
    RefreshOptionBtns();
}

// Puts "几" where the number belongs and adds the question mark: a text ending in "有{0}只" would be
// shown as "有几只?".
std::string StatQuestionAnswerPanel::QuestionTextOf(const Model::Question::StatQuestion& question) {
    // The question's own table, so that a starts-with-food question shows its texts.
    return FormatText(question.GetDicWithText()[question.DicKey], {"几"}) + "?";
}

void StatQuestionAnswerPanel::RefreshQuestion() {
    if (_QuestionText) _QuestionText->text = QuestionTextOf(*mQuestion);
}

void StatQuestionAnswerPanel::RefreshOptionBtns() {
    const std::vector<int32_t> options = GetRandomIntList(mQuestion->Cnt, 3);
    Log::Info(fmt::format("options:{}", fmt::join(options, ",")));
    InitBtns(options);
}

// Draws random neighbours until there are enough, after working out how many exist so that the
// loop can end. For 5 the usable numbers are 3 to 7, five in all; for 1 they are 1, 2 and 3, since
// 0 and -1 fall below the limit. `value` is in the list whatever `needCnt` says.
std::vector<int32_t> StatQuestionAnswerPanel::GetRandomIntList(int32_t value, int32_t needCnt) {
    std::vector<int32_t> list{value};  // the right answer goes in unchecked, even 0
    int32_t usable = 1;
    for (int32_t offset = -2; offset <= 2; ++offset)
        if (offset != 0 && value + offset >= 1) ++usable;
    needCnt = std::min(needCnt, usable);  // more could never be found
    while (static_cast<int32_t>(list.size()) < needCnt) {
        const int32_t candidate = value + Random::Range(-2, 3);
        // Draws again for a number below 1 or one already listed, which includes `value` itself
        // when the offset is 0.
        if (candidate < 1 || std::find(list.begin(), list.end(), candidate) != list.end()) continue;
        list.push_back(candidate);
    }
    // The right answer was put in first, so without the shuffle it would sit on the first button.
    return Shuffle(list);
}

void StatQuestionAnswerPanel::InitBtns(const std::vector<int32_t>& options) {
    // Uses the shorter list, so spare buttons or spare options are left alone.
    const size_t count = std::min(_OptionBtns.size(), options.size());
    for (size_t i = 0; i < count; ++i) {
        AnswerButtonView* button = _OptionBtns[i];
        if (!button) continue;
        const std::string value = std::to_string(options[i]);
        // The name, not the caption, is what OptionOf reads back when judging, so it must be set
        // along with the text.
        button->GetNode()->name = OptionBtnName(value);
        if (Button* tap = button->GetButton()) tap->onClick.Add([this, button] { OnAnswerBtnClicked(button); });
        button->SetText(value);
    }
}

// The whole rest of the name must be one number: "AnswerBtn_3" gives 3, while "AnswerBtn_3x", a
// foreign name or a number too large for 32 bits gives nothing.
std::optional<int32_t> StatQuestionAnswerPanel::OptionOf(const AnswerButtonView& button) {
    const std::string_view text = OptionValue(button.GetNode()->name);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void StatQuestionAnswerPanel::OnAnswerBtnClicked(AnswerButtonView* button) {
    if (!button || !mQuestion) return;
    const std::optional<int32_t> chosen = OptionOf(*button);
    // A button whose name carries no number is judged wrong, and its choice is passed on as a JSON
    // null.
    Commit(button, chosen && *chosen == mQuestion->Cnt,
           chosen ? Model::Question::StatQuestion::ChosenOf(*chosen) : nlohmann::json());
}

// Commit calls this only after FinishAnswer has accepted the tap, so repeated taps are not logged.
// A name without a number is logged whole.
void StatQuestionAnswerPanel::LogChoice(const AnswerButtonView& button) {
    const std::optional<int32_t> chosen = OptionOf(button);
    Log::Info(fmt::format("OnAnswerBtnClicked:{0}", chosen ? std::to_string(*chosen) : button.GetNode()->name));
}

// Overrides the base version, which would return the button's caption, the bare number without its
// measure word.
std::string StatQuestionAnswerPanel::RightAnswerWords() const {
    return mQuestion ? AnswerWordsOf(*mQuestion) : std::string();
}

std::string StatQuestionAnswerPanel::AnswerWordsOf(const Model::Question::StatQuestion& question) {
    return std::to_string(question.Cnt) + "只";
}

// Finds the button by the number in its name. Null when there is no question or no button carries
// the count; null entries in the list are skipped.
AnswerButtonView* StatQuestionAnswerPanel::RightOptionBtn() const {
    for (AnswerButtonView* option : _OptionBtns) {
        const std::optional<int32_t> value = option ? OptionOf(*option) : std::nullopt;
        if (value && mQuestion && *value == mQuestion->Cnt) return option;
    }
    return nullptr;
}
