// The key-value store of the web build: the browser's localStorage, one entry
// per key under the same keys as the file store ("GameData" holds the same
// indented JSON text). When storage is full or unavailable (private mode) the
// write fails, the game goes on with what it has in memory, and the page says
// once that progress cannot be saved.
#pragma once

#include <map>

#include "platform/core/KeyValueStore.h"

class LocalStorageStore : public KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view fallback = "") override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    bool DeleteKey(std::string_view key) override;

private:
    void Failed(std::string_view key);
    // Values whose write failed, so the running game still reads what it wrote.
    std::map<std::string, std::string, std::less<>> mUnsaved;
    bool mReported = false;
};
