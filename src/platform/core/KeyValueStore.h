// A persistent store of strings by key, and the one the game uses.
//
// Keys are made of [A-Za-z0-9_.-] only; any other key is refused with a log
// line. A read tells three outcomes apart: the entry is there, there is no entry,
// or there is one that cannot be read (no permission, not a plain file, too big,
// an I/O error). A caller never writes over an entry it could not read.
//
// A backend implements the three protected operations; keys reach them already
// checked. The game reaches the installed store through KeyValueStore::Main().
#pragma once

#include <memory>
#include <string>
#include <string_view>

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
    // False (and the old value kept) when the key is refused or the write failed.
    bool SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    // False when refused, absent or not removed.
    bool DeleteKey(std::string_view key);

    static bool IsValidKey(std::string_view key);
    // Checks a key and logs why it is refused.
    static bool CheckKey(std::string_view key, std::string_view operation);

    static KeyValueStore& Main();
    // Makes `store` the main one (null: a fresh in-memory store); returns the previous.
    static std::unique_ptr<KeyValueStore> Install(std::unique_ptr<KeyValueStore> store);

protected:
    // Logs why an entry could not be read before returning Unreadable.
    virtual ReadResult ReadEntry(std::string_view key) = 0;
    // Replaces the entry whole or not at all; logs why it failed.
    virtual bool WriteEntry(std::string_view key, std::string_view value) = 0;
    virtual bool RemoveEntry(std::string_view key) = 0;
};
