// The bot's move on the route answer screen: a tap on the option showing the
// routes the animals walked (right) or on another one (wrong).
#pragma once

#include "app/AnswerStep.h"
#include "question/PathQuestion.h"

class Node;

class PathAnswerMoves {
public:
    static AnswerStep Move(Node& root, const Model::Question::PathQuestion& question, bool right);
    // The button of the option showing the question's routes, or null.
    static Node* RightOption(Node& root, const Model::Question::PathQuestion& question);
};
