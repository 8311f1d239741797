// The answer screen of the counting questions (how many animals of a kind, or how
// many carried food from the start): three numbers, one of them right, on the
// option buttons, whose names carry the numbers ("AnswerBtn_3").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "answer/QuestionAnswerPanel.h"
#include "question/StatQuestion.h"

class StatQuestionAnswerPanel : public QuestionAnswerPanel {
public:
    static const char* PanelName() { return "StatQuestionAnswerPanel"; }

    // Button i shows option i.
    std::vector<AnswerButtonView*> _OptionBtns;

    void OnEnter(const std::any& param) override;
    int32_t GetAnswerDuration() const override { return 5; }

    void RefreshQuestion();
    // The question as the screen asks it (the replay shows it the same way).
    static std::string QuestionTextOf(const Model::Question::StatQuestion& question);
    void RefreshOptionBtns();
    void OnAnswerBtnClicked(AnswerButtonView* button);

    // `needCnt` distinct numbers in random order: `value` itself and others within
    // 2 of it, all at least 1. Asking for more than there are gives all there are.
    static std::vector<int32_t> GetRandomIntList(int32_t value, int32_t needCnt);

    const std::shared_ptr<Model::Question::StatQuestion>& Question() const { return mQuestion; }
    // The count with its measure word: "3只".
    std::string RightAnswerWords() const override;
    static std::string AnswerWordsOf(const Model::Question::StatQuestion& question);

protected:
    void LogChoice(const AnswerButtonView& button) override;
    AnswerButtonView* RightOptionBtn() const override;

private:
    void InitBtns(const std::vector<int32_t>& options);
    // The number a button's name carries, or nothing.
    static std::optional<int32_t> OptionOf(const AnswerButtonView& button);

    std::shared_ptr<Model::Question::StatQuestion> mQuestion;
};
