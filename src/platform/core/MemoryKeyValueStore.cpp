// In-memory entries.
#include "platform/core/MemoryKeyValueStore.h"

#include "platform/core/Log.h"

// Keeps the entries in one map and, beside it, a set of keys whose reads must fail. The two are
// independent: a marked key may still have a value, which reads hide but the listing names. A
// successful write or a removal clears the mark, while an append leaves it and is refused.
KeyValueStore::ReadResult MemoryKeyValueStore::ReadEntry(std::string_view key) {
    if (mUnreadable.count(key)) {
        Log::Error("store: cannot read \"" + std::string(key) + "\"");
        return {ReadStatus::Unreadable, {}};
    }
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return {ReadStatus::Absent, {}};
    return {ReadStatus::Found, it->second};
}

bool MemoryKeyValueStore::WriteEntry(std::string_view key, std::string_view value) {
    if (mFailWrites) {
        Log::Error("store: cannot save \"" + std::string(key) + "\"; the old value stays");
        return false;
    }
    mEntries[std::string(key)] = std::string(value);
    if (auto it = mUnreadable.find(key); it != mUnreadable.end()) mUnreadable.erase(it);
    return true;
}

bool MemoryKeyValueStore::AppendEntry(std::string_view key, std::string_view text) {
    if (mFailWrites || mUnreadable.count(key)) {
        Log::Error("store: cannot add to \"" + std::string(key) + "\"; the old value stays");
        return false;
    }
    mEntries[std::string(key)] += text;
    return true;
}

bool MemoryKeyValueStore::RemoveEntry(std::string_view key) {
    if (auto it = mUnreadable.find(key); it != mUnreadable.end()) mUnreadable.erase(it);
    // The result speaks of the value alone: a key marked but never written loses its mark and
    // still returns false.
    return mEntries.erase(std::string(key)) > 0;
}

std::vector<std::string> MemoryKeyValueStore::ListEntries() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : mEntries) keys.push_back(key);
    return keys;
}
