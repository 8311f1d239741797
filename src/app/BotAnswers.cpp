// The bot's answer of each kind. Kinds whose screens show option buttons named
// after their values are answered by tapping one; the order screen is answered
// by dragging its pictures into the answer slots and the route screen by
// tapping a map.
#include "app/BotAnswers.h"

#include <map>
#include <string>

#include "app/AnswerPicker.h"
#include "app/PathAnswerMoves.h"
#include "app/SequenceAnswerMoves.h"
#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerScript.h"

namespace {
using Model::Question::QuestionBase;

// Taps the option of the question's right value, or another one.
BotAnswers::Step TapOption(Node& root, const QuestionBase& question, bool right) {
    Node* option = AnswerPicker::Pick(root, question.RightValue(), right);
    if (!option) return BotAnswers::Step::NotShown;
    PointerScript::Tap(*option);
    return BotAnswers::Step::Committed;
}

BotAnswers::Step AnswerSequence(Node& root, const QuestionBase& question, bool right) {
    const auto* order = dynamic_cast<const Model::Question::SequenceQuestion*>(&question);
    return order ? SequenceAnswerMoves::Move(root, *order, right) : BotAnswers::Step::NotShown;
}

BotAnswers::Step AnswerPath(Node& root, const QuestionBase& question, bool right) {
    const auto* routes = dynamic_cast<const Model::Question::PathQuestion*>(&question);
    return routes ? PathAnswerMoves::Move(root, *routes, right) : BotAnswers::Step::NotShown;
}

const std::map<KindId, BotAnswers::MoveFn>& OwnMoves() {
    static const std::map<KindId, BotAnswers::MoveFn> moves{
        {SequenceQuestionCfg::kKind, &AnswerSequence},
        {PathQuestionCfg::kKind, &AnswerPath},
    };
    return moves;
}
}  // namespace

BotAnswers::MoveFn BotAnswers::For(const QuestionBase& question) {
    if (auto it = OwnMoves().find(question.Kind); it != OwnMoves().end()) return it->second;
    return question.RightValue().empty() ? nullptr : &TapOption;
}

bool BotAnswers::HasOwnMove(KindId kind) { return OwnMoves().count(kind) > 0; }
