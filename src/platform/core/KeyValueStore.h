// A persistent store of strings by key, and the one the game uses.
//
// Keys are made of [A-Za-z0-9_.-] only; any other key is refused with a log
// line. A read tells three outcomes apart: the entry is there, there is no entry,
// or there is one that cannot be read (no permission, not a plain file, a link,
// too big, an I/O error). A caller never writes over an entry it could not read.
//
// A store may be held by another game (the save folder is another running
// game's): it then reads as usual and refuses every change, quietly, having said
// so once when it opened.
//
// A backend implements the protected operations; keys reach them already
// checked. The game reaches the installed store through KeyValueStore::Main().
// The records over a store (see Records.h) keep their per-entry state and the
// first problem met for the player in the store itself, so a fresh store starts
// clean.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RecordState.h"

class KeyValueStore {
public:
    enum class ReadStatus { Found, Absent, Unreadable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Absent;
        std::string value;  // the entry's text when Found, else empty
        bool Found() const { return status == ReadStatus::Found; }
    };

    virtual ~KeyValueStore() = default;

    // A refused key reads as Unreadable.
    ReadResult Read(std::string_view key);
    // The entry's text; the fallback when it is absent, unreadable or refused.
    std::string GetString(std::string_view key, std::string_view fallback = "");
    // False (and the old value kept) when the key is refused, the store is held
    // elsewhere or the write failed.
    bool SetString(std::string_view key, std::string_view value);
    // Adds `text` at the end of the entry (made when absent) and makes it last
    // through a crash; a crash during the append may leave a part of `text` at
    // the end, never harm what was there. False as SetString.
    bool Append(std::string_view key, std::string_view text);
    bool HasKey(std::string_view key);
    // False when refused, held elsewhere, absent or not removed.
    bool DeleteKey(std::string_view key);
    // The keys that start with `prefix`, sorted.
    std::vector<std::string> Keys(std::string_view prefix);

    // True when another game holds the store: every change is refused.
    virtual bool HeldElsewhere() const { return false; }

    static bool IsValidKey(std::string_view key);
    // Checks a key and logs why it is refused.
    static bool CheckKey(std::string_view key, std::string_view operation);

    static KeyValueStore& Main();
    // Makes `store` the main one (null: a fresh in-memory store); returns the previous.
    static std::unique_ptr<KeyValueStore> Install(std::unique_ptr<KeyValueStore> store);

    // The records' state of each entry, and the first problem to tell the player.
    RecordState& StateOf(std::string_view key);
    RecordProblem Problem() const { return HeldElsewhere() ? RecordProblem::HeldElsewhere : mProblem; }
    // Keeps the weightier of the problem told so far and `problem`.
    void ReportProblem(RecordProblem problem);

protected:
    // Logs why an entry could not be read before returning Unreadable.
    virtual ReadResult ReadEntry(std::string_view key) = 0;
    // Replaces the entry whole or not at all; logs why it failed.
    virtual bool WriteEntry(std::string_view key, std::string_view value) = 0;
    // Adds to the end of the entry durably; logs why it failed.
    virtual bool AppendEntry(std::string_view key, std::string_view text) = 0;
    virtual bool RemoveEntry(std::string_view key) = 0;
    // Every key of the store (the order does not matter).
    virtual std::vector<std::string> ListEntries() = 0;

private:
    std::map<std::string, RecordState, std::less<>> mRecords;
    RecordProblem mProblem = RecordProblem::None;
};
