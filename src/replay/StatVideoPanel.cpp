// The counting replay's question text, as the answer screen asked it.
#include "replay/StatVideoPanel.h"

#include "answer/StatQuestionAnswerPanel.h"
#include "platform/ui/Text.h"
#include "question/StatQuestion.h"

// Takes both the question's wording and the closing answer from StatQuestionAnswerPanel, so that
// the replay and the answer screen word them alike.
void StatVideoPanel::RefreshQuestion() {
    auto question = CurrentQuestion<Model::Question::StatQuestion>();
    if (_QuestionText && question) _QuestionText->text = StatQuestionAnswerPanel::QuestionTextOf(*question);
}

// Without a counting question the result is empty, which keeps the answer card hidden.
std::string StatVideoPanel::AnswerWords() const {
    auto question = CurrentQuestion<Model::Question::StatQuestion>();
    return question ? StatQuestionAnswerPanel::AnswerWordsOf(*question) : std::string();
}
