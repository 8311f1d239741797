// The main game's run in progress, kept in the store under "RunInProgress" so
// that a game closed or killed mid-run can be taken up again from the menu: the
// level being played, the run's score before it, the revives it has spent and
// the level it falls back to on a loss. It is written when a level of the run
// starts and when one is won, and marked ended when the run ends (a loss, or
// the last level won); a level left for the menu from the pause card keeps it.
// While the loss screen is up it holds the level with the revive offered there
// spent, or is marked ended when none is offered: a game killed there never
// finds the lost level to play again for nothing.
// A damaged or unreadable entry reads as no run (the record layer says why).
#pragma once

#include <cstdint>
#include <optional>

#include "flow/GameData.h"
#include "platform/core/Records.h"

struct RunInProgress {
    static constexpr const char* kKey = "RunInProgress";

    bool Running = false;
    int32_t Level = 1;
    int32_t Sorce = 0;
    int32_t RevivedTimes = 0;
    int32_t StartLevel = 1;

    // The run as the record holds it now.
    static RunInProgress Of(const Model::GameData& data);
    // The stored run, if one is in progress.
    static std::optional<RunInProgress> Stored();
    // Writes it; false (with a log line) when the store could not keep it.
    bool Save() const;
    // Puts the run back into the record: its level, score, revives and start level.
    void Restore(Model::GameData& data) const;
    friend bool operator==(const RunInProgress&, const RunInProgress&) = default;
};

// The entry in the record layer; every member is needed.
struct RunInProgressRecord {
    using Value = RunInProgress;
    static constexpr RecordShape kShape{RunInProgress::kKey, 1, 4096, 4};
    static void Read(RecordReader& in, Value& v);
    static void Write(const Value& v, RecordWriter& out);
};
