// The stored form of the progress record, an entry of the record layer: one
// JSON object with the seven members in declaration order, two-blank
// indentation and no "Version" member (the form is fixed). Reading is
// forgiving: an absent member keeps the default of a new record; a member that
// is not a 32-bit integer keeps it too and makes the entry damaged (the layer
// keeps its text aside); unknown members are kept on rewrite; text that is not
// a JSON object is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/GameData.h"
#include "platform/core/Records.h"

class GameDataJson {
public:
    using Value = Model::GameData;
    // Nesting allowed in a stored record; members of the record nest no deeper than 1.
    static constexpr size_t kMaxDepth = 8;
    static constexpr RecordShape kShape{"GameData", 1, 64 * 1024, kMaxDepth, false, 2};

    static void Read(RecordReader& in, Value& data);
    static void Write(const Value& data, RecordWriter& out);

    // The text a save of `data` writes when nothing else is stored.
    static std::string Serialize(const Model::GameData& data);
    // Empty when the text is not a JSON object; `skipped` names members of the wrong type.
    static std::optional<Model::GameData> Parse(std::string_view text, std::vector<std::string>* skipped = nullptr);
};
