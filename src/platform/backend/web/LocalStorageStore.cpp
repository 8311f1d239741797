// localStorage through the page, with the unsaved values kept in memory.
#include "platform/backend/web/LocalStorageStore.h"

#include <cstdlib>

#include "platform/backend/web/WebBridge.h"
#include "platform/core/Log.h"

std::string LocalStorageStore::GetString(std::string_view key, std::string_view fallback) {
    if (!CheckKey(key, "read")) return std::string(fallback);
    if (auto it = mUnsaved.find(key); it != mUnsaved.end()) return it->second;
    const std::string k(key);
    char* value = mpw_store_get(k.c_str());
    if (!value) return std::string(fallback);
    std::string result(value);
    std::free(value);
    return result;
}

bool LocalStorageStore::SetString(std::string_view key, std::string_view value) {
    if (!CheckKey(key, "write")) return false;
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

bool LocalStorageStore::HasKey(std::string_view key) {
    if (!CheckKey(key, "look up")) return false;
    if (mUnsaved.count(key)) return true;
    const std::string k(key);
    return mpw_store_has(k.c_str()) != 0;
}

bool LocalStorageStore::DeleteKey(std::string_view key) {
    if (!CheckKey(key, "delete")) return false;
    const std::string k(key);
    mUnsaved.erase(k);
    return mpw_store_delete(k.c_str()) != 0;
}

void LocalStorageStore::Failed(std::string_view key) {
    if (mReported) return;
    mReported = true;
    Log::Warning("store: \"" + std::string(key) + "\" could not be saved in the browser's storage; "
                 "the game goes on without saving");
    mpw_store_failed();
}
