// Queued daily runs and their stored form.
#include "flow/RankQueue.h"

#include <algorithm>

namespace {
// Keeps waiting runs as JSON bodies in play order and moves them to and from the store. Add drops
// stale runs, appends the new one and trims to the limit; Remove finds a run by its key; Read
// keeps only items that pass IsRun. A run is stale when its date does not parse or lies two or
// more days before today.
bool StaleOn(const nlohmann::json& run, CivilDate today) {
    const auto day = CivilDate::Parse(run.value("date", std::string()));
    return !day || day->DaysSinceEpoch() < today.DaysSinceEpoch() - 1;
}
}  // namespace

bool RankQueue::IsRun(const nlohmann::json& run) {
    return run.is_object() && run.contains("date") && run["date"].is_string() && run.contains("run_key") &&
           run["run_key"].is_string() && run.contains("levels") && run["levels"].is_array();
}

void RankQueue::Add(nlohmann::json run, CivilDate today) {
    Runs.erase(std::remove_if(Runs.begin(), Runs.end(), [&](const nlohmann::json& r) { return StaleOn(r, today); }),
               Runs.end());
    Runs.push_back(std::move(run));
    // The oldest runs go first: with 21 queued, the one at the front is erased.
    if (Runs.size() > kMaxRuns) Runs.erase(Runs.begin(), Runs.end() - kMaxRuns);
}

bool RankQueue::Remove(const std::string& runKey) {
    const auto it = std::find_if(Runs.begin(), Runs.end(),
                                 [&](const nlohmann::json& r) { return r.value("run_key", std::string()) == runKey; });
    if (it == Runs.end()) return false;
    Runs.erase(it);
    return true;
}

void RankQueueRecord::Read(RecordReader& in, Value& v) {
    nlohmann::ordered_json runs;
    if (!in.Array("Runs", runs, RankQueue::kMaxRuns)) return;
    bool dropped = false;
    for (const auto& run : runs) {
        // The reader hands out ordered_json while the queue holds plain json, so each item is
        // converted through its text.
        nlohmann::json plain = nlohmann::json::parse(run.dump());
        if (RankQueue::IsRun(plain)) v.Runs.push_back(std::move(plain));
        else dropped = true;
    }
    // Refused only after the loop, so the good items are already in v.
    if (dropped) in.Refuse("Runs", "holds an item that is not a daily run");
}

void RankQueueRecord::Write(const Value& v, RecordWriter& out) {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const auto& run : v.Runs) runs.push_back(nlohmann::ordered_json::parse(run.dump()));
    out.Set("Runs", runs);
}
