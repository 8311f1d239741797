// localStorage through the page, with the unsaved values kept in memory.
#include "platform/backend/web/LocalStorageStore.h"

#include <algorithm>
#include <cstdlib>

#include "platform/backend/web/WebBridge.h"
#include "platform/core/Log.h"

// Reads look in mUnsaved before the browser's storage, and a failed write lands there, so the
// running game sees its latest values. Whether another tab holds the save is asked once, here, and
// kept for the object's life.
LocalStorageStore::LocalStorageStore() : mHeldElsewhere(mpw_store_held_elsewhere() != 0) {
    if (mHeldElsewhere) Log::Warning("store: another tab of the game holds the save; this one plays without saving");
}

KeyValueStore::ReadResult LocalStorageStore::ReadEntry(std::string_view key) {
    if (auto it = mUnsaved.find(key); it != mUnsaved.end()) return {ReadStatus::Found, it->second};
    const std::string k(key);
    char* value = mpw_store_get(k.c_str());
    if (!value) return {ReadStatus::Absent, {}};
    ReadResult result{ReadStatus::Found, value};
    std::free(value);
    return result;
}

bool LocalStorageStore::WriteEntry(std::string_view key, std::string_view value) {
    const std::string k(key), v(value);
    // The page takes C strings, which would cut the value at its first NUL.
    if (v.find('\0') != std::string::npos) {
        Log::Error("store: the value of \"" + k + "\" holds a NUL byte and was not written");
        return false;
    }
    if (mpw_store_set(k.c_str(), v.c_str())) {
        // An older unsaved copy must go, or ReadEntry would keep returning it instead of the value
        // just stored.
        mUnsaved.erase(k);
        return true;
    }
    mUnsaved[k] = v;
    Failed(key);
    return false;
}

bool LocalStorageStore::AppendEntry(std::string_view key, std::string_view text) {
    ReadResult read = ReadEntry(key);
    // An absent key reads as an empty value, so appending to it creates the entry.
    return WriteEntry(key, read.value + std::string(text));
}

std::vector<std::string> LocalStorageStore::ListEntries() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : mUnsaved) keys.push_back(key);
    char* all = mpw_store_keys();
    if (!all) return keys;
    std::string_view rest(all);
    while (!rest.empty()) {
        // A last line without a newline ends at the text's end: "a\nb" gives a, then b.
        const size_t end = std::min(rest.find('\n'), rest.size());
        keys.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    std::free(all);
    return keys;
}

bool LocalStorageStore::RemoveEntry(std::string_view key) {
    const std::string k(key);
    const bool wasUnsaved = mUnsaved.erase(k) > 0;
    // Storage is asked to delete even when an unsaved copy was dropped, since an older value may
    // lie there too.
    return mpw_store_delete(k.c_str()) != 0 || wasUnsaved;
}

void LocalStorageStore::Failed(std::string_view key) {
    if (mReported) return;
    mReported = true;
    Log::Warning("store: \"" + std::string(key) +
                 "\" could not be saved in the browser's storage; the game goes on without saving");
    mpw_store_failed();
}
