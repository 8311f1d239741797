// The stored form of the progress record: one JSON object with the seven members
// in declaration order, two-blank indentation. Reading is forgiving: an absent
// member, or one that is not a 32-bit integer, keeps the default of a new record;
// unknown members are ignored; text that is not a JSON object is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/GameData.h"

class GameDataJson {
public:
    // Nesting allowed in a stored record; members of the record nest no deeper than 1.
    static constexpr size_t kMaxDepth = 8;

    static std::string Serialize(const Model::GameData& data);
    // Empty when the text is not a JSON object; `skipped` names members of the wrong type.
    static std::optional<Model::GameData> Parse(std::string_view text, std::vector<std::string>* skipped = nullptr);
};
