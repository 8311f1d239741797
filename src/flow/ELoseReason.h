// Why a level was lost: a wrong answer, or the answer's time ran out. The answer
// screens tell the game manager, and the loss screen says it.
#pragma once

enum class ELoseReason { WrongAnswer, TimeUp };
