// The seven members, in declaration order.
#include "flow/GameDataJson.h"

#include <cstdint>
#include <utility>

#include "platform/core/BoundedJson.h"

namespace {
using Member = std::pair<const char*, int32_t Model::GameData::*>;
// Ties each stored member name to its field by a pointer to member, so that Read and Write walk
// the same table and cannot drift apart. A new field is stored only once it has an entry here, and
// the order of the entries is the order of writing. Parse reads through the same Read, after a
// parse with bounded depth.
constexpr Member kMembers[] = {
    {"CurLevel", &Model::GameData::CurLevel},         {"MaxPassedLevel", &Model::GameData::MaxPassedLevel},
    {"CurSorce", &Model::GameData::CurSorce},         {"MaxSorce", &Model::GameData::MaxSorce},
    {"RevivedTimes", &Model::GameData::RevivedTimes}, {"StartLevel", &Model::GameData::StartLevel},
    {"NoticedMaxLevel", &Model::GameData::NoticedMaxLevel},
};
}  // namespace

void GameDataJson::Read(RecordReader& in, Value& data) {
    for (const auto& [name, field] : kMembers) in.Int(name, data.*field);
}

void GameDataJson::Write(const Value& data, RecordWriter& out) {
    for (const auto& [name, field] : kMembers) out.Set(name, data.*field);
}

std::string GameDataJson::Serialize(const Model::GameData& data) { return Records::Text<GameDataJson>(data); }

std::optional<Model::GameData> GameDataJson::Parse(std::string_view text, std::vector<std::string>* skipped) {
    nlohmann::ordered_json j;
    std::string error;
    if (!BoundedJson::Parse(text, j, error, kMaxDepth) || !j.is_object()) return std::nullopt;
    RecordReader in(j);
    Model::GameData data;
    Read(in, data);
    // Each problem is cut at its first blank to leave its leading word; one without a blank is
    // passed on whole.
    if (skipped)
        for (const std::string& problem : in.Problems()) skipped->push_back(problem.substr(0, problem.find(' ')));
    return data;
}
