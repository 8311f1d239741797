// The kinds of play command; the screens dispatch on a command's head.
#pragma once

#include <cstdint>
#include <string_view>

namespace Command {

enum class ECmdHead : int32_t { StartPlay = 0, FinishPlay = 1, CreateAnimal = 2, CreateFood = 3 };

// The declared name ("StartPlay", ...); empty for any other value.
std::string_view ToString(ECmdHead head);

}  // namespace Command
