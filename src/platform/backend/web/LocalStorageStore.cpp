// localStorage through the page, with the unsaved values kept in memory.
#include "platform/backend/web/LocalStorageStore.h"

#include <cstdlib>

#include "platform/backend/web/WebBridge.h"
#include "platform/core/Log.h"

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
    if (v.find('\0') != std::string::npos) {
        Log::Error("store: the value of \"" + k + "\" holds a NUL byte and was not written");
        return false;
    }
    if (mpw_store_set(k.c_str(), v.c_str())) {
        mUnsaved.erase(k);
        return true;
    }
    mUnsaved[k] = v;
    Failed(key);
    return false;
}

bool LocalStorageStore::RemoveEntry(std::string_view key) {
    const std::string k(key);
    const bool wasUnsaved = mUnsaved.erase(k) > 0;
    return mpw_store_delete(k.c_str()) != 0 || wasUnsaved;
}

void LocalStorageStore::Failed(std::string_view key) {
    if (mReported) return;
    mReported = true;
    Log::Warning("store: \"" + std::string(key) +
                 "\" could not be saved in the browser's storage; the game goes on without saving");
    mpw_store_failed();
}
