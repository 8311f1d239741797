// The kinds of animal in a play, with the names they are written with in animal
// keys and in the option buttons of the food-winner answer. `None` is never the
// kind of a real animal: it is the nobody option of that answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Model::Animal {

enum class EAnimalType : int32_t { Dog = 0, Panda = 1, Rabbit = 2, None = 3 };

// The declared name ("Dog", "Panda", "Rabbit", "None"); empty for any other value.
std::string_view ToString(EAnimalType type);
// The kind with exactly that name (case matters), or nothing.
std::optional<EAnimalType> ParseAnimalType(std::string_view name);

}  // namespace Model::Animal
