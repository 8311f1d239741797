// The question kinds; the game flow picks the answer and replay screens by it.
// Both counting questions report Stat.
#pragma once

#include <cstdint>
#include <string_view>

namespace Model::Question {

enum class EQuestionType : int32_t { Stat = 0, Sequence = 1, Path = 2, WhoGetFood = 3 };

// The declared name ("Stat", ...); empty for any other value.
std::string_view ToString(EQuestionType type);

}  // namespace Model::Question
