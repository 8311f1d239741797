// A key-value store that keeps its entries in memory only (tests, and the
// store in use before the app installs a persistent one). Tests can mark an
// entry unreadable, as a file store finds a record it may not open, make
// writes fail, or have the store held by another game.
#pragma once

#include <map>
#include <set>

#include "platform/core/KeyValueStore.h"

class MemoryKeyValueStore : public KeyValueStore {
public:
    // Reads of `key` fail until it is written or removed.
    void MarkUnreadable(std::string_view key) { mUnreadable.emplace(key); }
    // Makes the entry readable again, as it was before it was marked.
    void RemoveUnreadableMark(std::string_view key) { mUnreadable.erase(std::string(key)); }
    // Writes fail from now on (a full disk); the entries stay as they are.
    void FailWrites(bool fail) { mFailWrites = fail; }
    // As if another game held the store.
    void SetHeldElsewhere(bool held) { mHeldElsewhere = held; }
    bool HeldElsewhere() const override { return mHeldElsewhere; }

protected:
    ReadResult ReadEntry(std::string_view key) override;
    bool WriteEntry(std::string_view key, std::string_view value) override;
    bool AppendEntry(std::string_view key, std::string_view text) override;
    bool RemoveEntry(std::string_view key) override;
    std::vector<std::string> ListEntries() override;

private:
    std::map<std::string, std::string, std::less<>> mEntries;
    std::set<std::string, std::less<>> mUnreadable;
    bool mFailWrites = false;
    bool mHeldElsewhere = false;
};
