// The answer history: every answered question, kept in the store under its own
// entry "AnswerHistory", apart from the progress record, as a journal of the
// record layer (platform/core/RecordJournal.h): one answer a line, appended
// and flushed as it is given, so an answer costs the same however long the
// history is; the newest kMaxAnswers are kept. A line's payload is
//   {"Date":"2026-12-23","Level":3,"Kind":"Path","Result":"Right","Seconds":2.5,
//    "Seed":77,"Sorce":12,"Daily":false}
// An answer this game cannot read (a newer version's kind, members or dates)
// is left out of the figures with one warning and kept in the journal as it
// is. The older stored form, one JSON document {"Version": 1, "Answers": [...]},
// is read and carried over to the journal whole; a history that is neither is
// damaged and kept aside as a dated copy. A store that refuses the write
// keeps the game going, with one line until a write goes through again.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/AnswerRecord.h"
#include "platform/core/RecordJournal.h"

class AnswerHistory {
public:
    static constexpr const char* kKey = "AnswerHistory";
    static constexpr size_t kMaxAnswers = 5000;
    // Version 1 was the one-document form.
    static constexpr JournalShape kShape{kKey, 2, kMaxAnswers, 1000, 4096};

    // Reads the main store's entry.
    void Load();
    // Adds one answer (dropping the oldest past the bound) and stores it; false
    // when the store did not keep it.
    bool Append(const AnswerRecord& record);
    const std::vector<AnswerRecord>& Answers() const { return mAnswers; }

    // A stored history of `answers`, as this game writes it.
    static std::string Serialize(const std::vector<AnswerRecord>& answers);
    // The answers of a stored history of either form, none when the text is
    // neither; `skipped` counts the entries this game cannot read.
    static std::optional<std::vector<AnswerRecord>> Parse(std::string_view text, int* skipped = nullptr);
    // One answer's payload, and back (none when this game cannot read it).
    static std::string Payload(const AnswerRecord& record);
    static std::optional<AnswerRecord> FromPayload(std::string_view payload);

private:
    void TakeRecords();

    RecordJournal mJournal{kShape};
    std::vector<AnswerRecord> mAnswers;
    std::deque<bool> mRead;  // per record of the journal: whether it is in mAnswers
    bool mSaveFailed = false;
};
