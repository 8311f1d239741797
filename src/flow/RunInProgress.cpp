// The stored form of the run in progress.
#include "flow/RunInProgress.h"

#include <limits>

#include "platform/core/Log.h"

// Carries a run between the live game data and its stored entry. Of takes the snapshot that Save
// writes; Stored gives it back only when it reads properly and is marked Running, and Restore puts
// it into the game data. Levels are read from 1 up, score and revives from 0.
void RunInProgressRecord::Read(RecordReader& in, Value& v) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    for (const char* name : {"Running", "Level", "Sorce", "RevivedTimes", "StartLevel"}) in.Require(name);
    in.Bool("Running", v.Running);
    in.Int("Level", v.Level, 1, kMax);
    in.Int("Sorce", v.Sorce, 0, kMax);
    in.Int("RevivedTimes", v.RevivedTimes, 0, kMax);
    in.Int("StartLevel", v.StartLevel, 1, kMax);
}

void RunInProgressRecord::Write(const Value& v, RecordWriter& out) {
    out.Set("Running", v.Running);
    out.Set("Level", v.Level);
    out.Set("Sorce", v.Sorce);
    out.Set("RevivedTimes", v.RevivedTimes);
    out.Set("StartLevel", v.StartLevel);
}

RunInProgress RunInProgress::Of(const Model::GameData& data) {
    // The values go in by position, in the order the fields are declared; the four numbers could
    // be swapped without a type error.
    return {true, data.GetCurLevel(), data.CurSorce, data.RevivedTimes, data.GetStartLevel()};
}

std::optional<RunInProgress> RunInProgress::Stored() {
    RunInProgress run;
    // A damaged entry is no run: its text is kept aside, and the menu offers a new one.
    if (Records::Load<RunInProgressRecord>(run).status != RecordStatus::Read || !run.Running) return std::nullopt;
    return run;
}

bool RunInProgress::Save() const {
    if (Records::Save<RunInProgressRecord>(*this)) return true;
    // The result is false either way; the log line is left out when the store is held elsewhere or
    // this entry is held.
    if (!KeyValueStore::Main().HeldElsewhere() && !KeyValueStore::Main().StateOf(kKey).held)
        Log::Warning("RunInProgress: the run in progress could not be saved");
    return false;
}

void RunInProgress::Restore(Model::GameData& data) const {
    data.CurLevel = Level;
    data.CurSorce = Sorce;
    data.RevivedTimes = RevivedTimes;
    data.StartLevel = StartLevel;
}
