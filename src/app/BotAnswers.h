// How the autoplay bot (and an input script's `answer`) answers each kind of
// question through the real answer screen, keyed by the kind of question: a
// move function per kind that acts through the real pointer path. A kind with
// no move function cannot be answered by the bot, which then stops the run and
// names the kind.
#pragma once

#include "app/AnswerStep.h"
#include "question/QuestionBase.h"

class Node;

class BotAnswers {
public:
    using Step = AnswerStep;
    // One move toward a right (or wrong) answer to `question` on the screens under `root`.
    using MoveFn = Step (*)(Node& root, const Model::Question::QuestionBase& question, bool right);

    // The kind's move function, or null when the bot cannot answer that kind.
    static MoveFn For(Model::Question::EQuestionType type);
};
