// A persistent store of strings by key. Keys are made of [A-Za-z0-9_.-] only;
// any other key is refused with a log line. A missing key reads as empty. The
// game reaches the installed store through KeyValueStore::Main().
#pragma once

#include <memory>
#include <string>
#include <string_view>

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback = "") = 0;
    // False (and nothing changed) when refused or the write failed.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;

    static bool IsValidKey(std::string_view key);
    // Checks a key and logs why it is refused.
    static bool CheckKey(std::string_view key, std::string_view operation);

    static KeyValueStore& Main();
    static std::unique_ptr<KeyValueStore> Install(std::unique_ptr<KeyValueStore> store);
};
