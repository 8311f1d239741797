// A key-value store of one file per key in a folder: the entry "GameData" is the
// file "GameData" holding exactly its text. Writes are atomic and durable (a
// temporary file is written, flushed to disk and renamed over the old one, then
// the folder is flushed), so a crash leaves the old value or the new one, never a
// torn file. Appends add to the end and flush the file.
//
// Entries are opened without following links: a link in an entry's place is
// unreadable. Only plain files are read, up to a size cap. Temporary files are
// made exclusively, never through a link, under random names ("~KEY.<16 hex
// digits>.tmp"; '~' is in no key, so one never shadows an entry). Folders the
// store makes are 0700 and entries 0600.
//
// One game holds a folder at a time: the store takes an advisory lock on the
// file "~lock" in it when it opens. A store that finds the lock taken reads as
// usual and refuses every change (HeldElsewhere), having said so once in the
// log. The holder removes the temporary files that killed writers left behind.
// Used by desktop and headless runs; tools that only read open it without the
// lock.
#pragma once

#include <string>

#include "platform/core/KeyValueStore.h"

class FileKeyValueStore : public KeyValueStore {
public:
    // Entries bigger than this are not records of this game (they are a few
    // hundred bytes) and read as unreadable rather than filling memory.
    static constexpr size_t kMaxEntryBytes = 16 * 1024 * 1024;
    static constexpr const char* kLockFile = "~lock";

    enum class Locking { Hold, None };

    explicit FileKeyValueStore(std::string folder, Locking locking = Locking::Hold);
    ~FileKeyValueStore() override;
    FileKeyValueStore(const FileKeyValueStore&) = delete;
    FileKeyValueStore& operator=(const FileKeyValueStore&) = delete;

    const std::string& Folder() const { return mFolder; }
    bool HeldElsewhere() const override { return mHeldElsewhere; }
    // The user's data folder: $XDG_DATA_HOME/memory-parade, else ~/.local/share/memory-parade.
    static std::string DefaultFolder();

protected:
    ReadResult ReadEntry(std::string_view key) override;
    bool WriteEntry(std::string_view key, std::string_view value) override;
    bool AppendEntry(std::string_view key, std::string_view text) override;
    bool RemoveEntry(std::string_view key) override;
    std::vector<std::string> ListEntries() override;

private:
    std::string PathOf(std::string_view key) const { return mFolder + "/" + std::string(key); }
    bool EnsureFolder();
    void TakeLock();
    void RemoveStaleTemporaryFiles();
    int CreateTemporary(std::string_view key, std::string& path);
    void SyncFolder(const std::string& path);

    std::string mFolder;
    bool mFolderMade = false;
    int mLock = -1;
    bool mHeldElsewhere = false;
};
