// What the flow and the loss screen ask of the answer screen: whether it has
// taken the answer (a commit or the time-out), and the right answer in words
// ("3只"). The answer screens implement it.
#pragma once

#include <string>

class AnswerScreen {
public:
    virtual ~AnswerScreen() = default;
    virtual bool IsAnswerFinished() const = 0;
    // Empty when the screen has nothing to state.
    virtual std::string RightAnswerWords() const { return {}; }
};
