// Key rules, the checked operations and the installed store.
#include "platform/core/KeyValueStore.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"

namespace {
// Checks keys and the held state before handing an operation to the backend's entry methods, and
// owns the one installed store. A change passes CheckKey, then HeldElsewhere, then the backend,
// and the first refusal ends it. An in-memory store stands in until another is installed, so Main
// has a store to return from the first call.
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}
}  // namespace

KeyValueStore::ReadResult KeyValueStore::Read(std::string_view key) {
    if (!CheckKey(key, "read")) return {ReadStatus::Unreadable, {}};
    return ReadEntry(key);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) {
    ReadResult read = Read(key);
    return read.Found() ? std::move(read.value) : std::string(fallback);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return CheckKey(key, "write") && !HeldElsewhere() && WriteEntry(key, value);
}

bool KeyValueStore::Append(std::string_view key, std::string_view text) {
    return CheckKey(key, "write") && !HeldElsewhere() && AppendEntry(key, text);
}

// Tests the key without CheckKey, so a malformed key answers false with no log line. An unreadable
// entry answers false too.
bool KeyValueStore::HasKey(std::string_view key) { return IsValidKey(key) && ReadEntry(key).Found(); }

bool KeyValueStore::DeleteKey(std::string_view key) {
    return CheckKey(key, "delete") && !HeldElsewhere() && RemoveEntry(key);
}

std::vector<std::string> KeyValueStore::Keys(std::string_view prefix) {
    std::vector<std::string> keys;
    // Entries whose names break the key rules are left out, since Read and DeleteKey would refuse
    // them.
    for (std::string& key : ListEntries())
        if (IsValidKey(key) && std::string_view(key).substr(0, prefix.size()) == prefix) keys.push_back(std::move(key));
    std::sort(keys.begin(), keys.end());
    // unique drops only neighbouring duplicates, so the sort has to come first.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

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

RecordState& KeyValueStore::StateOf(std::string_view key) {
    auto it = mRecords.find(key);
    // Inserting into a map leaves its other elements in place, so references returned earlier stay
    // valid.
    if (it == mRecords.end()) it = mRecords.emplace(std::string(key), RecordState{}).first;
    return it->second;
}

// The order of the RecordProblem values decides which problem outweighs the other.
void KeyValueStore::ReportProblem(RecordProblem problem) { mProblem = std::max(mProblem, problem); }

KeyValueStore& KeyValueStore::Main() { return *Current(); }

std::unique_ptr<KeyValueStore> KeyValueStore::Install(std::unique_ptr<KeyValueStore> store) {
    auto previous = std::move(Current());
    Current() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
    return previous;
}
