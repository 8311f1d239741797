// What the loss screen asks of the answer screen below it: the right answer in
// words ("3只"). The answer screens implement it; they tell the flow that they
// took the answer through the game manager's OnAnswered.
#pragma once

#include <string>

class AnswerScreen {
public:
    virtual ~AnswerScreen() = default;
    // Empty when the screen has nothing to state.
    virtual std::string RightAnswerWords() const { return {}; }
};
