// The food-winner replay's question text, as the answer screen asked it.
#include "replay/WhoGetFoodVideoPanel.h"

#include "answer/WhoGetFoodQuestionAnswerPanel.h"
#include "platform/ui/Text.h"
#include "question/WhoGetFoodQuestion.h"

// Both methods fetch the current question anew and leave its wording to the answer panel's static
// helpers, so replay and answer screen share one phrasing. Without such a question the label keeps
// its old text and the answer words are empty.
void WhoGetFoodVideoPanel::RefreshQuestion() {
    auto question = CurrentQuestion<Model::Question::WhoGetFoodQuestion>();
    if (_QuestionText && question) _QuestionText->text = WhoGetFoodQuestionAnswerPanel::QuestionTextOf(*question);
}

std::string WhoGetFoodVideoPanel::AnswerWords() const {
    auto question = CurrentQuestion<Model::Question::WhoGetFoodQuestion>();
    return question ? WhoGetFoodQuestionAnswerPanel::AnswerWordsOf(*question) : std::string();
}
