// A key-value store that keeps its entries in memory only (tests, and the
// store in use before the app installs a persistent one).
#pragma once

#include <map>

#include "platform/core/KeyValueStore.h"

class MemoryKeyValueStore : public KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view fallback = "") override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    bool DeleteKey(std::string_view key) override;

private:
    std::map<std::string, std::string, std::less<>> mEntries;
};
