// The form an answer takes as a player chose it, shared by the questions that
// make and read it: a one-member object ({"count": 3}), never the place of a
// button. A question gives its right answer and a player's choice in this form
// (RightChosen, its own ChosenOf); its kind's row reads a sent one back
// (QuestionKind::ReadAnswer). Lists are bounded far above anything a level asks.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "kinds/KindId.h"

namespace Model::Question {

class ChosenForm {
public:
    static constexpr int kMaxCount = 99;
    static constexpr size_t kMaxItems = 20;
    static constexpr size_t kMaxPointName = 16;

    // The value of `sent`'s only member `field`; null, with `error`, when `sent`
    // is not an object with only that member.
    static const nlohmann::json* Only(KindId kind, const nlohmann::json& sent, std::string_view field,
                                      std::string& error);
    // A map point's name: 1 to kMaxPointName letters, digits or underscores.
    static bool IsPointName(const nlohmann::json& value);
    // An animal kind's name ("Dog", "Panda", "Rabbit"), or "None" when allowed.
    static bool IsAnimalName(const nlohmann::json& value, bool noneAllowed);
    // [start, end] pairs sorted, repeats dropped: the canonical set of routes.
    static nlohmann::json SortedRoutes(nlohmann::json routes);
    // The readers of the common forms; `error` says what is wrong.
    static std::optional<nlohmann::json> ReadCount(KindId kind, const nlohmann::json& sent, std::string& error);
    static std::optional<nlohmann::json> ReadPick(KindId kind, const nlohmann::json& sent, std::string& error);
};

}  // namespace Model::Question
