// nlohmann-json keeps members in insertion order with ordered_json, which gives
// the declaration order of the record.
#include "flow/GameDataJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/BoundedJson.h"

namespace {
using Member = std::pair<const char*, int32_t Model::GameData::*>;
constexpr Member kMembers[] = {
    {"CurLevel", &Model::GameData::CurLevel},         {"MaxPassedLevel", &Model::GameData::MaxPassedLevel},
    {"CurSorce", &Model::GameData::CurSorce},         {"MaxSorce", &Model::GameData::MaxSorce},
    {"RevivedTimes", &Model::GameData::RevivedTimes}, {"StartLevel", &Model::GameData::StartLevel},
    {"NoticedMaxLevel", &Model::GameData::NoticedMaxLevel},
};
}  // namespace

std::string GameDataJson::Serialize(const Model::GameData& data) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [name, field] : kMembers) j[name] = data.*field;
    return j.dump(2);
}

std::optional<Model::GameData> GameDataJson::Parse(std::string_view text, std::vector<std::string>* skipped) {
    // The record is one flat object; anything nested deeper is not a record.
    nlohmann::json j;
    std::string error;
    if (!BoundedJson::Parse(text, j, error, kMaxDepth) || !j.is_object()) return std::nullopt;
    Model::GameData data;
    for (const auto& [name, field] : kMembers) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        const bool fits = it->is_number_unsigned()  ? it->get<uint64_t>() <= static_cast<uint64_t>(hi)
                          : it->is_number_integer() ? it->get<int64_t>() >= lo && it->get<int64_t>() <= hi
                                                    : false;
        if (fits)
            data.*field = static_cast<int32_t>(it->get<int64_t>());
        else if (skipped)
            skipped->push_back(name);
    }
    return data;
}
