// The kinds of food; each has the value of the animal kind whose food it is.
#pragma once

#include <cstdint>
#include <string_view>

namespace Model::Food {

enum class EFoodType : int32_t { Food_Dog = 0, Food_Panda = 1, Food_Rabbit = 2 };

// The declared name ("Food_Dog", ...); empty for any other value.
std::string_view ToString(EFoodType type);

}  // namespace Model::Food
