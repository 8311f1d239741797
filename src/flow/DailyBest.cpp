// The stored form of the day's score, reading and keeping it.
#include "flow/DailyBest.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Records.h"

void DailyBestRecord::Read(RecordReader& in, Value& v) {
    in.Require("Date");
    in.Require("Sorce");
    in.Text("Date", v.Date, [](const std::string& t) { return CivilDate::Parse(t); });
    in.Int("Sorce", v.Sorce, 0, std::numeric_limits<int32_t>::max());
    in.String("Marks", v.Marks, DailyBest::kMaxMarksBytes);
}

void DailyBestRecord::Write(const Value& v, RecordWriter& out) {
    out.Set("Date", v.Date.ToString());
    out.Set("Sorce", v.Sorce);
    out.Set("Marks", v.Marks);
}

std::optional<DailyBest> DailyBest::Of(CivilDate day) {
    DailyBest best;
    // A damaged entry holds no score: its text is kept aside, and the day starts again.
    if (Records::Load<DailyBestRecord>(best).status != RecordStatus::Read || best.Date != day) return std::nullopt;
    return best;
}

bool DailyBest::Keep(const DailyBest& day) {
    // An entry that could not be read is held by the layer and never written over.
    if (Records::Save<DailyBestRecord>(day)) return true;
    if (!KeyValueStore::Main().HeldElsewhere() && !KeyValueStore::Main().StateOf(kKey).held)
        Log::Warning("DailyBest: the day's score could not be saved");
    return false;
}
