// The answer history: every answered question, kept in the store under its own
// entry "AnswerHistory", apart from the progress record. It is only ever
// appended to and keeps the last kMaxAnswers answers; every append writes the
// whole entry at once, as every store entry is written. Stored as
//   {"Version": 1, "Answers": [{"Date": "2026-12-23", "Level": 3, "Kind": "Path",
//     "Result": "Right", "Seconds": 2.5, "Seed": 77, "Sorce": 12, "Daily": false}, ...]}
// A history that cannot be read as one is set aside under "AnswerHistory.bad"
// with a log line and a fresh one begins; entries with unknown members or
// kinds are left out with one warning. A store that refuses the write keeps
// the game going, with one line until a write goes through again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/AnswerRecord.h"

class AnswerHistory {
public:
    static constexpr const char* kKey = "AnswerHistory";
    static constexpr const char* kBadKey = "AnswerHistory.bad";
    static constexpr size_t kMaxAnswers = 5000;

    // Reads the main store's entry.
    void Load();
    // Adds one answer (dropping the oldest past the bound) and writes the entry;
    // false when the store did not keep it.
    bool Append(const AnswerRecord& record);
    const std::vector<AnswerRecord>& Answers() const { return mAnswers; }

    static std::string Serialize(const std::vector<AnswerRecord>& answers);
    // None when the text is not a history at all; `skipped` counts the entries left out.
    static std::optional<std::vector<AnswerRecord>> Parse(std::string_view text, int* skipped = nullptr);

private:
    std::vector<AnswerRecord> mAnswers;
    bool mWritable = true;  // false while an entry that could not be read must not be written over
    bool mSaveFailed = false;
};
