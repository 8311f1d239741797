// The answer screen of the food-winner question (which animal got the food):
// the animal kinds and "nobody", always in the order rabbit, panda, dog, none,
// on option buttons whose names carry the kind ("AnswerBtn_Dog", "AnswerBtn_None").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "answer/QuestionAnswerPanel.h"
#include "model/EAnimalType.h"
#include "question/WhoGetFoodQuestion.h"

class WhoGetFoodQuestionAnswerPanel : public QuestionAnswerPanel {
public:
    using EAnimalType = Model::Animal::EAnimalType;

    static const char* PanelName() { return "WhoGetFoodQuestionAnswerPanel"; }
    // The options, in the order the buttons show them.
    static const std::vector<EAnimalType>& Options();

    // Button i shows option i.
    std::vector<AnswerButtonView*> _OptionBtns;

    void OnEnter(const std::any& param) override;
    int32_t GetAnswerDuration() const override { return 10; }

    void RefreshQuestion();
    // The question as the screen asks it (the replay shows it the same way).
    static std::string QuestionTextOf(const Model::Question::WhoGetFoodQuestion& question);
    // The kind that took the food, as its option reads ("兔子").
    static std::string AnswerWordsOf(const Model::Question::WhoGetFoodQuestion& question);
    void RefreshOptionBtns();
    void OnAnswerBtnClicked(AnswerButtonView* button);

    const std::shared_ptr<Model::Question::WhoGetFoodQuestion>& Question() const { return mQuestion; }

protected:
    void LogChoice(const AnswerButtonView& button) override;
    AnswerButtonView* RightOptionBtn() const override;

private:
    void InitBtns(const std::vector<EAnimalType>& options);
    // The kind a button's name carries, or nothing.
    static std::optional<EAnimalType> OptionOf(const AnswerButtonView& button);
    // The animal's kind, or None when nobody picked the food up.
    EAnimalType RightAnswer() const;

    std::shared_ptr<Model::Question::WhoGetFoodQuestion> mQuestion;
};
