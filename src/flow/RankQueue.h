// The daily runs not yet taken by the ranking server, kept in the store under
// "RankQueue" in the order they were played, each as the body it is sent
// with ({"date", "run_key", "game_version", "content_hash", "levels"}). A run
// leaves the queue only when the server has answered it (taken, or refused
// for good); with the server away the queue stays, across restarts too. The
// server takes runs of today and the day either side only, so a run more than
// a day older than today is dropped when the queue is next written.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/CivilDate.h"
#include "platform/core/Records.h"

struct RankQueue {
    static constexpr const char* kKey = "RankQueue";
    static constexpr size_t kMaxRuns = 20;

    std::vector<nlohmann::json> Runs;

    // Adds a run at the end; runs the server would refuse for their date go.
    void Add(nlohmann::json run, CivilDate today);
    // Drops the run of that key; false when it is not queued.
    bool Remove(const std::string& runKey);
    // Whether a stored item is a run of the sent form.
    static bool IsRun(const nlohmann::json& run);
};

// The entry in the record layer; an item not of a run's form is dropped, and
// noted as damaged so that the stored text is kept aside.
struct RankQueueRecord {
    using Value = RankQueue;
    static constexpr RecordShape kShape{RankQueue::kKey, 1, 64 * 1024, 9};
    static void Read(RecordReader& in, Value& v);
    static void Write(const Value& v, RecordWriter& out);
};
