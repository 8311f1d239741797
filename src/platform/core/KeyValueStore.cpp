// Key rules and the installed store.
#include "platform/core/KeyValueStore.h"

#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"

namespace {
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}
}  // namespace

bool KeyValueStore::IsValidKey(std::string_view key) {
    if (key.empty() || key == "." || key == "..") return false;
    for (char c : key) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool KeyValueStore::CheckKey(std::string_view key, std::string_view operation) {
    if (IsValidKey(key)) return true;
    Log::Error("store: refused to " + std::string(operation) + " key \"" + std::string(key) +
               "\": keys are made of A-Z a-z 0-9 _ . - only");
    return false;
}

KeyValueStore& KeyValueStore::Main() { return *Current(); }

std::unique_ptr<KeyValueStore> KeyValueStore::Install(std::unique_ptr<KeyValueStore> store) {
    auto previous = std::move(Current());
    Current() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
    return previous;
}
