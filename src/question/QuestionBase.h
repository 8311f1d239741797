// The common base of the generated questions: only the kind. Questions are built
// once from what a level play recorded and never changed; they are shared by the
// engine, the answer screen, the map view during a replay and the replay screen.
#pragma once

#include <memory>
#include <string>

#include "question/EQuestionType.h"
#include "question/OrderedDictionary.h"

namespace Model::Question {

using TextTable = OrderedDictionary<std::string, std::string>;

class QuestionBase {
public:
    virtual ~QuestionBase() = default;
    EQuestionType QuestionType;

protected:
    explicit QuestionBase(EQuestionType questionType) : QuestionType(questionType) {}
};

using QuestionPtr = std::shared_ptr<QuestionBase>;

}  // namespace Model::Question
