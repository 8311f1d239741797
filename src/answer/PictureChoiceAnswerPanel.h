// The answer screen of every picture-choice question: the question card above
// one picture button per option, in the order the question gives them, on
// buttons whose names carry the option's value ("AnswerBtn_Dog"). The template
// builds the most buttons a question may have and where they stand for each
// count of options; the screen shows as many as its question has.
#pragma once

#include <memory>
#include <vector>

#include "answer/QuestionAnswerPanel.h"
#include "platform/core/Math.h"
#include "question/PictureChoiceQuestion.h"

class PictureChoiceAnswerPanel : public QuestionAnswerPanel {
public:
    // The buttons, kMaxOptions of them; button i shows option i.
    std::vector<AnswerButtonView*> _OptionBtns;
    // _Places[n - 1]: where n buttons stand, one place each.
    std::vector<std::vector<Vec3>> _Places;

    void OnEnter(const std::any& param) override;
    int32_t GetAnswerDuration() const override;
    void OnAnswerBtnClicked(AnswerButtonView* button);

    const std::shared_ptr<Model::Question::PictureChoiceQuestion>& Question() const { return mQuestion; }

protected:
    void LogChoice(const AnswerButtonView& button) override;
    AnswerButtonView* RightOptionBtn() const override;

private:
    void ShowOptions(const std::vector<Model::Question::PictureOption>& options);

    std::shared_ptr<Model::Question::PictureChoiceQuestion> mQuestion;
};
