// A key-value store of one file per key in a folder: the entry "GameData" is the
// file "GameData" holding exactly its text. Writes are atomic (a temporary file
// is written, flushed to disk and renamed over the old one), so a crash leaves the
// old value or the new one, never a torn file. Used by desktop and headless runs.
#pragma once

#include <string>

#include "platform/core/KeyValueStore.h"

class FileKeyValueStore : public KeyValueStore {
public:
    explicit FileKeyValueStore(std::string folder);

    const std::string& Folder() const { return mFolder; }
    // The user's data folder: $XDG_DATA_HOME/memory-parade, else ~/.local/share/memory-parade.
    static std::string DefaultFolder();

protected:
    ReadResult ReadEntry(std::string_view key) override;
    bool WriteEntry(std::string_view key, std::string_view value) override;
    bool RemoveEntry(std::string_view key) override;

private:
    std::string PathOf(std::string_view key) const { return mFolder + "/" + std::string(key); }
    bool EnsureFolder();

    std::string mFolder;
};
