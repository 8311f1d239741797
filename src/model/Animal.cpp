// The animal key and its parser.
#include "model/Animal.h"

#include <cctype>

namespace Model::Animal {

namespace {
// Writes an animal as a text key and reads such a key back. Both directions go through the animal
// kind's shared names, so a key made from a named kind parses to an equal animal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

std::string Animal::UnParse(const Animal& animal) {
    std::string_view name = ToString(animal.Type);
    // A type without a name is written as its number, so 7 without food gives "7_False", which
    // Parse rejects because no kind has that name.
    std::string key = name.empty() ? std::to_string(static_cast<int32_t>(animal.Type)) : std::string(name);
    key += animal.IsWithFood ? "_True" : "_False";
    return key;
}

std::shared_ptr<Animal> Animal::Parse(std::string_view key) {
    const size_t split = key.find('_');
    // Exactly one underscore may appear: "Dog_True" splits at index 3, while "Dog" and
    // "Dog_True_x" both give null.
    if (split == std::string_view::npos || key.find('_', split + 1) != std::string_view::npos) return nullptr;
    const auto type = ParseAnimalType(key.substr(0, split));
    const std::string_view flag = key.substr(split + 1);
    const bool isTrue = EqualsIgnoringCase(flag, "True");
    if (!type || (!isTrue && !EqualsIgnoringCase(flag, "False"))) return nullptr;
    auto animal = std::make_shared<Animal>();
    animal->Type = *type;
    animal->IsWithFood = isTrue;
    return animal;
}

}  // namespace Model::Animal
