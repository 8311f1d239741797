// Finds the answer option to tap on the answer screen for a question: options
// are buttons named by QuestionAnswerPanel::OptionBtnName, the value being the
// count of a counting question or the animal kind of a food-winner question.
#pragma once

#include <string>

#include "question/QuestionBase.h"

class Node;

class AnswerPicker {
public:
    // The value of the right option, or empty for a kind without such options.
    static std::string RightValue(const Model::Question::QuestionBase& question);
    // The front-most active option to tap: the right one, or any other for a wrong
    // answer; null when the screen shows no such option.
    static Node* Pick(Node& root, const Model::Question::QuestionBase& question, bool right);
    // Whether any option button is showing.
    static bool AnyOption(Node& root);
};
