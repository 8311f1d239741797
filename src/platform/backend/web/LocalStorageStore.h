// The key-value store of the web build: the browser's localStorage, one entry
// per key under the same keys as the file store ("GameData" holds the same
// indented JSON text). When storage is full or unavailable (private mode,
// storage turned off) writes fail, the game goes on with what it wrote kept in
// memory for this visit, and the page says once that progress cannot be saved.
// Storage that cannot be reached at all holds no entry to protect, so its keys
// read as absent. A second tab of the game (the page's Web Lock is another
// tab's) reads as usual and saves nothing.
#pragma once

#include <map>

#include "platform/core/KeyValueStore.h"

class LocalStorageStore : public KeyValueStore {
public:
    LocalStorageStore();
    bool HeldElsewhere() const override { return mHeldElsewhere; }

protected:
    ReadResult ReadEntry(std::string_view key) override;
    bool WriteEntry(std::string_view key, std::string_view value) override;
    // localStorage holds whole strings: the entry is written again with the text added.
    bool AppendEntry(std::string_view key, std::string_view text) override;
    bool RemoveEntry(std::string_view key) override;
    std::vector<std::string> ListEntries() override;

private:
    void Failed(std::string_view key);
    // Values whose write failed, so the running game still reads what it wrote.
    std::map<std::string, std::string, std::less<>> mUnsaved;
    bool mReported = false;
    bool mHeldElsewhere = false;
};
