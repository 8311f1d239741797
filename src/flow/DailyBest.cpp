// Reading and offering the day's best.
#include "flow/DailyBest.h"

#include <nlohmann/json.hpp>

#include "platform/core/KeyValueStore.h"
#include "platform/core/Log.h"

namespace {
std::optional<DailyBest> Stored() {
    const std::string text = KeyValueStore::Main().GetString(DailyBest::kKey);
    if (text.empty()) return std::nullopt;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("Date") || !j["Date"].is_string() || !j.contains("Sorce") ||
        !j["Sorce"].is_number_integer())
        return std::nullopt;
    const auto date = CivilDate::Parse(j["Date"].get<std::string>());
    if (!date) return std::nullopt;
    DailyBest b;
    b.Date = *date;
    b.Sorce = j["Sorce"].get<int32_t>();
    if (j.contains("Marks") && j["Marks"].is_string()) b.Marks = j["Marks"].get<std::string>();
    return b;
}
}  // namespace

std::optional<DailyBest> DailyBest::Of(CivilDate day) {
    auto best = Stored();
    if (best && best->Date == day) return best;
    return std::nullopt;
}

bool DailyBest::Offer(const DailyBest& run) {
    if (auto best = Of(run.Date); best && best->Sorce >= run.Sorce) return false;
    const nlohmann::json j = {{"Date", run.Date.ToString()}, {"Sorce", run.Sorce}, {"Marks", run.Marks}};
    if (KeyValueStore::Main().SetString(kKey, j.dump(4))) return true;
    Log::Warning("DailyBest: the day's best could not be saved");
    return false;
}
