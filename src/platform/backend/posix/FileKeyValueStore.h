// A key-value store of one file per key in a folder: the entry "GameData" is the
// file "GameData" holding exactly its text. Writes are atomic and durable (a
// temporary file is written, flushed to disk and renamed over the old one, then
// the folder is flushed), so a crash leaves the old value or the new one, never a
// torn file. Only plain files are read, up to a size cap. Opening the store
// removes the temporary files of writers that were killed. The folder is made at
// the first write. Used by desktop and headless runs.
#pragma once

#include <string>

#include "platform/core/KeyValueStore.h"

class FileKeyValueStore : public KeyValueStore {
public:
    // Entries bigger than this are not records of this game (they are a few
    // hundred bytes) and read as unreadable rather than filling memory.
    static constexpr size_t kMaxEntryBytes = 16 * 1024 * 1024;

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
    void RemoveStaleTemporaryFiles();

    std::string mFolder;
    bool mFolderMade = false;
};
