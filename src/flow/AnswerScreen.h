// What the flow asks of the answer screen on top of the stack: whether it has
// taken the answer (a commit or the time-out). The answer screens implement it.
#pragma once

class AnswerScreen {
public:
    virtual ~AnswerScreen() = default;
    virtual bool IsAnswerFinished() const = 0;
};
