// In-memory entries, with the same key rules as every store.
#include "platform/core/MemoryKeyValueStore.h"

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view fallback) {
    if (!CheckKey(key, "read")) return std::string(fallback);
    auto it = mEntries.find(key);
    return it == mEntries.end() ? std::string(fallback) : it->second;
}

bool MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (!CheckKey(key, "write")) return false;
    mEntries[std::string(key)] = std::string(value);
    return true;
}

bool MemoryKeyValueStore::HasKey(std::string_view key) {
    return IsValidKey(key) && mEntries.find(key) != mEntries.end();
}

bool MemoryKeyValueStore::DeleteKey(std::string_view key) {
    if (!CheckKey(key, "delete")) return false;
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return false;
    mEntries.erase(it);
    return true;
}
