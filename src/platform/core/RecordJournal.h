// An entry of many records kept as an append-only journal: one record a line,
// each line "LENGTH CRC32 PAYLOAD" (the payload's length in bytes and its
// CRC-32 in eight hex digits, then the payload, one JSON text without line
// breaks), after a first line whose payload is {"Version":N}. Adding a record
// appends one line and flushes it, so the cost of an answer does not grow with
// the journal; past its cap plus some slack, the journal is written again whole
// with its newest records, by the store's atomic write.
//
// Reading drops a torn last line (a crash while it was written) and writes the
// journal again without it; damaged lines elsewhere (their length or checksum
// wrong) make the entry damaged: its text is kept aside (BadCopies.h), the
// whole lines are kept, and the journal is written again. Records are kept as
// their payloads, so records this game cannot read (a newer version's) survive
// every rewrite. A stored version newer than this game's is never written lower.
// An entry that cannot be read is never written over, and a store held by
// another game takes no record (the records stay in memory for the session).
//
// Text that is not a journal at all is handed back (Status::Other), so the
// entry can carry an older stored form over (CarryOver) or keep it aside as
// damaged (StartOver).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/KeyValueStore.h"

struct JournalShape {
    const char* key;
    int64_t version = 1;
    size_t maxRecords = 1000;
    // Lines the stored journal may hold past maxRecords before it is compacted.
    size_t slack = 200;
    // A line whose payload is longer is damaged.
    size_t maxPayloadBytes = 4096;
};

class RecordJournal {
public:
    enum class Status { Absent, Read, Damaged, Held, Other };

    // What stored text holds, without a store.
    struct Split {
        bool journal = false;  // false: not a journal (an older form of the entry)
        int64_t version = 0;   // 0: no whole header
        std::vector<std::string> records;
        size_t damagedLines = 0;
        bool torn = false;
    };
    static Split Parse(std::string_view text, const JournalShape& shape);
    // One line of the journal, with its newline.
    static std::string Line(std::string_view payload);
    // A whole journal of `records` under a header of `version`.
    static std::string Text(int64_t version, const std::deque<std::string>& records);
    // The payload of a whole line (without its newline), or none.
    static std::optional<std::string_view> PayloadOf(std::string_view line, size_t maxPayloadBytes);

    explicit RecordJournal(const JournalShape& shape) : mShape(shape) {}

    struct Loaded {
        Status status = Status::Absent;
        std::string text;  // the stored text when it is not a journal (Other)
    };
    Loaded Load(KeyValueStore& store = KeyValueStore::Main());
    // Adds a record (dropping the oldest past the cap) and stores it; false when
    // it was not stored.
    bool Append(std::string_view payload, KeyValueStore& store = KeyValueStore::Main());
    // Replaces the stored text with a journal of `records`, at once.
    bool CarryOver(std::vector<std::string> records, KeyValueStore& store = KeyValueStore::Main());
    // Begins with no record; the stored text (kept aside by the caller) is
    // written over at the next append.
    void StartOver();

    // The newest records, at most maxRecords, oldest first.
    const std::deque<std::string>& Records() const { return mRecords; }
    const JournalShape& Shape() const { return mShape; }

private:
    bool Rewrite(KeyValueStore& store);
    int64_t Version() const { return std::max(mVersion, mShape.version); }

    JournalShape mShape;
    std::deque<std::string> mRecords;
    int64_t mVersion = 0;
    size_t mStoredLines = 0;   // record lines in the stored journal
    bool mExists = false;      // a journal is stored (else the first append writes its header)
    bool mRewrite = false;     // the next store writes the journal whole
};
