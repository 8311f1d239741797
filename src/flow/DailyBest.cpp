// The stored form of the day's best, reading it and offering a run.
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
    // A damaged best is no best: its text is kept aside, and the day starts again.
    if (Records::Load<DailyBestRecord>(best).status != RecordStatus::Read || best.Date != day) return std::nullopt;
    return best;
}

bool DailyBest::Offer(const DailyBest& run) {
    DailyBest best;
    const RecordLoad load = Records::Load<DailyBestRecord>(best);
    if (load.status == RecordStatus::Held) return false;  // never written over
    if (load.status == RecordStatus::Read && best.Date == run.Date && best.Sorce >= run.Sorce) return false;
    if (Records::Save<DailyBestRecord>(run)) return true;
    if (!KeyValueStore::Main().HeldElsewhere()) Log::Warning("DailyBest: the day's best could not be saved");
    return false;
}
