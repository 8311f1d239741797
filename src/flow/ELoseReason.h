// Why a level was lost: a wrong answer, the answer's time ran out, or the
// question's answer screen could not be opened. The answer screens (and the
// game manager, for a screen that cannot open) set it, and the loss screen says it.
#pragma once

enum class ELoseReason { WrongAnswer, TimeUp, NoAnswerScreen };
