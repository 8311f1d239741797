// The bot's answer of each kind. Counting and food-winner screens show option
// buttons named after their values; the order screen is answered by dragging
// its pictures into the answer slots and the route screen by tapping a map.
#include "app/BotAnswers.h"

#include <string>

#include "app/AnswerPicker.h"
#include "app/PathAnswerMoves.h"
#include "app/SequenceAnswerMoves.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerScript.h"
#include "question/StatQuestion.h"
#include "question/WhoGetFoodQuestion.h"

namespace {
using Model::Question::EQuestionType;
using Model::Question::QuestionBase;

// Taps the option of the right value, or another one.
BotAnswers::Step TapOption(Node& root, const std::string& rightValue, bool right) {
    Node* option = AnswerPicker::Pick(root, rightValue, right);
    if (!option) return BotAnswers::Step::NotShown;
    PointerScript::Tap(*option);
    return BotAnswers::Step::Committed;
}

BotAnswers::Step AnswerStat(Node& root, const QuestionBase& question, bool right) {
    const auto& stat = static_cast<const Model::Question::StatQuestion&>(question);
    return TapOption(root, std::to_string(stat.Cnt), right);
}

BotAnswers::Step AnswerSequence(Node& root, const QuestionBase& question, bool right) {
    return SequenceAnswerMoves::Move(root, static_cast<const Model::Question::SequenceQuestion&>(question), right);
}

BotAnswers::Step AnswerPath(Node& root, const QuestionBase& question, bool right) {
    return PathAnswerMoves::Move(root, static_cast<const Model::Question::PathQuestion&>(question), right);
}

BotAnswers::Step AnswerWhoGetFood(Node& root, const QuestionBase& question, bool right) {
    const auto& food = static_cast<const Model::Question::WhoGetFoodQuestion&>(question);
    return TapOption(root, std::string(Model::Animal::ToString(food.RightAnswer())), right);
}
}  // namespace

BotAnswers::MoveFn BotAnswers::For(EQuestionType type) {
    switch (type) {
        case EQuestionType::Stat: return &AnswerStat;
        case EQuestionType::WhoGetFood: return &AnswerWhoGetFood;
        case EQuestionType::Sequence: return &AnswerSequence;
        case EQuestionType::Path: return &AnswerPath;
    }
    return nullptr;
}
