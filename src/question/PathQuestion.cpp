// The route question's text.
#include "question/PathQuestion.h"

namespace Model::Question {

const TextTable PathQuestion::DicWithText{
    {"AnimalPath", "选择动物行走的<color=#ffa500ff>路线</color>"},
};

PathQuestion::PathQuestion(std::vector<OnePath> pathList)
    : QuestionBase(EQuestionType::Path), PathList(std::move(pathList)), DicKey("AnimalPath") {}

}  // namespace Model::Question
