// Fuzz target: the stored answer history, day's best and sound choices (the
// first byte picks which, the rest is the stored text). Whatever the text,
// reading ends; what it accepts saves to text that reads back to the same
// values (an answer time to its stored thousandths), and saving that again
// gives the same text. The history's journal keeps every whole record through
// a rewrite, and a newer version's members and records survive.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "effects/SoundSettings.h"
#include "flow/AnswerHistory.h"
#include "flow/DailyBest.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/RecordJournal.h"

namespace {
void History(std::string_view text) {
    // The journal itself: its whole records survive a rewrite, in order.
    const RecordJournal::Split split = RecordJournal::Parse(text, AnswerHistory::kShape);
    if (split.journal) {
        const std::deque<std::string> records(split.records.begin(), split.records.end());
        const std::string again = RecordJournal::Text(std::max<int64_t>(split.version, 1), records);
        const RecordJournal::Split back = RecordJournal::Parse(again, AnswerHistory::kShape);
        fuzz::Check(back.journal && !back.torn && back.damagedLines == 0, "a written journal is not whole:", again);
        fuzz::Check(back.records == split.records, "a journal's records change on a rewrite:", again);
    }
    int skipped = 0;
    const auto answers = AnswerHistory::Parse(text, &skipped);
    if (!answers) return;
    const std::string saved = AnswerHistory::Serialize(*answers);
    int skippedAgain = -1;
    const auto again = AnswerHistory::Parse(saved, &skippedAgain);
    fuzz::Check(again.has_value() && skippedAgain == 0, "a saved history does not read back whole:", saved);
    fuzz::Check(again->size() == answers->size(), "a history's length changes on a round trip:", saved);
    for (size_t i = 0; i < answers->size(); ++i) {
        AnswerRecord a = (*answers)[i], b = (*again)[i];
        fuzz::Check(std::fabs(a.Seconds - b.Seconds) <= 0.0006f * std::max(1.0f, a.Seconds),
                    "an answer time moves on a round trip:", saved);
        a.Seconds = b.Seconds;
        fuzz::Check(a == b, "an answer changes on a round trip:", saved);
    }
    fuzz::Check(AnswerHistory::Serialize(*again) == saved, "saving a history twice gives different text:", saved);
}

template <class Entry>
void Object(std::string_view text) {
    typename Entry::Value value;
    RecordState state;
    if (Records::Parse<Entry>(text, value, state).status != RecordStatus::Read) return;
    const std::string saved = Records::Text<Entry>(value, state);
    typename Entry::Value again;
    RecordState stateAgain;
    fuzz::Check(Records::Parse<Entry>(saved, again, stateAgain).status == RecordStatus::Read,
                "a saved entry does not read back:", saved);
    fuzz::Check(again == value, "an entry changes on a round trip:", saved);
    // A newer version's members are dropped only when they could not fit.
    fuzz::Check(stateAgain.unknown == state.unknown ||
                    (stateAgain.unknown.empty() && saved.size() + state.unknown.dump().size() > Entry::kShape.maxBytes),
                "unknown members change on a round trip:", saved);
    fuzz::Check(stateAgain.storedVersion >= state.storedVersion, "a version goes down on a round trip:", saved);
    fuzz::Check(Records::Text<Entry>(again, stateAgain) == saved, "saving an entry twice gives different text:",
                saved);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: History(text); break;
        case 1: Object<DailyBestRecord>(text); break;
        case 2: Object<SoundSettingsRecord>(text); break;
    }
    return 0;
}
