// Names of the animal kinds.
#include "model/EAnimalType.h"

#include <array>

namespace Model::Animal {

namespace {
// Converts animal kinds to names and back through one array indexed by the enum's value, so its
// order must follow the enum: Rabbit is 2 and sits at index 2.
constexpr std::array<std::string_view, 4> kNames{"Dog", "Panda", "Rabbit", "None"};
}

std::string_view ToString(EAnimalType type) {
    // The signed index lets the range check turn away -1 as well as 4.
    const auto i = static_cast<int32_t>(type);
    return (i >= 0 && i < static_cast<int32_t>(kNames.size())) ? kNames[static_cast<size_t>(i)] : std::string_view();
}

std::optional<EAnimalType> ParseAnimalType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<EAnimalType>(i);
    return std::nullopt;
}

}  // namespace Model::Animal
