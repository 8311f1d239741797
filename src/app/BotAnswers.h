// How the autoplay bot (and an input script's `answer`) answers each kind of
// question through the real answer screen, keyed by the kind's KindId: a move
// function that acts through the real pointer path. A kind answered by picking
// one option by value (its question has a RightValue) needs no entry: the bot
// taps the option button of that value, or another one. A kind with neither
// cannot be answered by the bot, which then stops the run and names the kind.
#pragma once

#include "app/AnswerStep.h"
#include "kinds/KindId.h"
#include "question/QuestionBase.h"

class Node;

class BotAnswers {
public:
    using Step = AnswerStep;
    // One move toward a right (or wrong) answer to `question` on the screens under `root`.
    using MoveFn = Step (*)(Node& root, const Model::Question::QuestionBase& question, bool right);

    // The move function for the question's kind, or null when the bot cannot answer it.
    static MoveFn For(const Model::Question::QuestionBase& question);
    // Whether the kind has a move of its own (not the tap on the option of the right value).
    static bool HasOwnMove(KindId kind);
};
