// What one move of the bot on an answer screen achieved.
#pragma once

enum class AnswerStep {
    NotShown,   // the screen shows nothing to act on yet
    Acted,      // one move made (a drag) or one awaited (a glide): move again once the screen has settled
    Committed,  // the answer is given (or, when no answer of the asked kind exists, left to the time-out)
};
