// Finds the answer option to tap on an answer screen: options are buttons named
// by QuestionAnswerPanel::OptionBtnName after their values.
#pragma once

#include <string>

class Node;

class AnswerPicker {
public:
    // The front-most active option to tap: the one of `rightValue`, or any other
    // for a wrong answer; null when the screen shows no such option.
    static Node* Pick(Node& root, const std::string& rightValue, bool right);
};
