// POSIX file access for the store.
#include "platform/backend/posix/FileKeyValueStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>      // for listing the folder
#include <fcntl.h>       // for open
#include <sys/file.h>    // for flock
#include <sys/random.h>  // for getrandom
#include <sys/stat.h>    // for mkdir and fstat
#include <unistd.h>      // for read, write, fsync

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace {
// Keeps each entry as a file in one folder that a lock file can reserve for one process.
// WriteEntry replaces a value by filling a temporary file, syncing it and renaming it over the
// entry, while AppendEntry extends the entry in place and cuts it back on failure. Leftover
// temporary files are cleared once the lock is won. The helpers leave their cause in errno, which
// Reason turns into text, so it has to be read before another system call overwrites it.
std::string Reason() { return std::strerror(errno); }

// Whether `name` is a temporary file of this store: "~KEY.<anything>.tmp".
bool IsTemporaryFile(std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() < 2 || name.front() != '~' || !name.ends_with(kSuffix)) return false;
    name.remove_suffix(kSuffix.size());
    // The last dot ends the key, as the random part is hex and has none. For "~score.0a1b.tmp" the
    // suffix is gone by now, the dot is at 6, and "score" goes to IsValidKey.
    const size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot >= 2 && dot + 1 < name.size() &&
           KeyValueStore::IsValidKey(name.substr(1, dot - 1));
}

// Reads a whole file that is already open, up to `limit` bytes.
enum class Slurp { Ok, Failed, TooBig };
Slurp ReadAll(int fd, size_t limit, std::string& text) {
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Slurp::Failed;
        if (n == 0) return Slurp::Ok;
        // Checked before appending, so the text never grows past the limit, even when the file has
        // grown since its size was looked up.
        if (text.size() + static_cast<size_t>(n) > limit) return Slurp::TooBig;
        text.append(buffer, static_cast<size_t>(n));
    }
}

bool WriteAll(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        // One write may take only part of the text, so the loop goes on from the first byte not
        // yet written.
        const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure too; otherwise the loop might never end.
        if (w <= 0) return false;
        done += static_cast<size_t>(w);
    }
    return true;
}

// Sixteen hex digits no other process can guess.
std::string RandomName() {
    unsigned char bytes[8] = {};
    size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    std::string name;
    for (unsigned char b : bytes) name += fmt::format("{:02x}", b);
    return name;
}
}  // namespace

// Trailing slashes go, so "/saves//" becomes "/saves", but a lone "/" stays. Without Locking::Hold
// neither the lock nor the clean-up of temporary files happens.
FileKeyValueStore::FileKeyValueStore(std::string folder, Locking locking) : mFolder(std::move(folder)) {
    while (mFolder.size() > 1 && mFolder.back() == '/') mFolder.pop_back();
    if (locking == Locking::Hold) TakeLock();
}

FileKeyValueStore::~FileKeyValueStore() {
    if (mLock >= 0) ::close(mLock);  // lets the lock go
}

std::string FileKeyValueStore::DefaultFolder() {
    // A variable that is set but empty counts as unset. With neither variable usable the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/memory-parade";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/memory-parade";
    return "memory-parade-data";
}

void FileKeyValueStore::TakeLock() {
    if (!EnsureFolder()) return;  // said; the saves will fail and say so too
    const std::string path = mFolder + "/" + kLockFile;
    // The descriptor stays open as long as the store, because closing it drops the lock. O_CLOEXEC
    // keeps it from passing to a program started by exec.
    mLock = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (mLock < 0) {
        Log::Error("store: cannot open the lock file \"" + path + "\": " + Reason());
        return;
    }
    // The lock belongs to the open file, not to the file's existence, so a lock file left by a
    // killed process does not block the next one. LOCK_NB makes a held lock fail at once instead
    // of waiting.
    if (::flock(mLock, LOCK_EX | LOCK_NB) == 0) {
        RemoveStaleTemporaryFiles();
        return;
    }
    // Taken before the logging below, which may change errno.
    const bool held = errno == EWOULDBLOCK;
    if (held) {
        mHeldElsewhere = true;
        Log::Warning("store: another game holds the save folder \"" + mFolder + "\"; this game plays without saving");
    } else {
        Log::Error("store: cannot lock \"" + path + "\": " + Reason());
    }
    ::close(mLock);
    // Back to -1 so that the destructor does not close the same descriptor twice.
    mLock = -1;
}

void FileKeyValueStore::RemoveStaleTemporaryFiles() {
    // Called holding the lock: no other game writes here, so every temporary
    // file is one a killed writer left.
    DIR* folder = ::opendir(mFolder.c_str());
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryFile(entry->d_name)) continue;
        const std::string path = mFolder + "/" + entry->d_name;
        if (::unlink(path.c_str()) != 0)
            Log::Warning("store: cannot remove the stale \"" + path + "\": " + Reason());
    }
    ::closedir(folder);
}

bool FileKeyValueStore::EnsureFolder() {
    if (mFolderMade) return true;
    for (size_t i = 1; i <= mFolder.size(); ++i) {
        // Makes the parents first, stopping at each slash and at the end: "/a/b" gives "/a" at i =
        // 2 and "/a/b" at i = 4. Starting at 1 skips the leading slash, which would give an empty
        // name.
        if (i < mFolder.size() && mFolder[i] != '/') continue;
        const std::string part = mFolder.substr(0, i);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            Log::Error("store: cannot make folder \"" + part + "\": " + Reason());
            return false;
        }
    }
    mFolderMade = true;
    return true;
}

KeyValueStore::ReadResult FileKeyValueStore::ReadEntry(std::string_view key) {
    const std::string path = PathOf(key);
    // Not blocking on open keeps a FIFO in the entry's place from stopping the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A missing entry is an ordinary answer and is not logged; other failures are Unreadable,
        // so a caller can tell a value never saved from one that cannot be read.
        if (errno == ENOENT) return {ReadStatus::Absent, {}};
        const std::string why = errno == ELOOP ? "it is a link, and links are not followed" : Reason();
        Log::Error("store: cannot open \"" + path + "\": " + why);
        return {ReadStatus::Unreadable, {}};
    }
    std::string problem;
    std::string text;
    struct stat st {};
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        problem = Reason();
    } else if (!S_ISREG(st.st_mode)) {
        problem = "not a plain file";
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxEntryBytes) {
        problem = "larger than " + std::to_string(kMaxEntryBytes) + " bytes";
    } else {
        text.reserve(static_cast<size_t>(st.st_size));
        switch (ReadAll(fd, kMaxEntryBytes, text)) {
            case Slurp::Ok: break;
            case Slurp::Failed: problem = Reason(); break;
            case Slurp::TooBig: problem = "larger than " + std::to_string(kMaxEntryBytes) + " bytes"; break;
        }
    }
    ::close(fd);
    if (!problem.empty()) {
        Log::Error("store: cannot read \"" + path + "\": " + problem);
        // Whatever was read before the problem is dropped, so a caller never gets part of a value.
        return {ReadStatus::Unreadable, {}};
    }
    return {ReadStatus::Found, std::move(text)};
}

// Returns an open descriptor, which the caller must close, or -1; path holds the last name tried.
// The file sits in the entry's own folder so that the later rename stays within one file system,
// and its name has the form IsTemporaryFile looks for.
int FileKeyValueStore::CreateTemporary(std::string_view key, std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    for (int attempt = 0; attempt < 8; ++attempt) {
        path = mFolder + "/~" + std::string(key) + "." + RandomName() + ".tmp";
        int fd = ::open(path.c_str(), kFlags, 0600);
        if (fd < 0 && errno == ENOENT) {
            // The folder went away since it was made: make it again.
            mFolderMade = false;
            if (EnsureFolder()) fd = ::open(path.c_str(), kFlags, 0600);
        }
        // Only a name already taken is worth another try with a new random part; O_EXCL ensures
        // that an existing file is never reused.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void FileKeyValueStore::SyncFolder(const std::string& path) {
    // A new name lasts through a power cut only once the folder is on disk too.
    // The value is in place either way, so a failure here is only logged.
    const int folder = ::open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0)
        Log::Error("store: cannot sync folder \"" + mFolder + "\": " + Reason() + "; \"" + path +
                   "\" may not survive a power cut");
    if (folder >= 0) ::close(folder);
}

bool FileKeyValueStore::WriteEntry(std::string_view key, std::string_view value) {
    if (!EnsureFolder()) return false;
    const std::string path = PathOf(key);
    std::string temp;
    const int fd = CreateTemporary(key, temp);
    if (fd < 0) {
        Log::Error("store: cannot write \"" + temp + "\": " + Reason());
        return false;
    }
    bool ok = WriteAll(fd, value);
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // on an empty or partial file.
    ok = ok && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after a failed write, and its own error counts
    // as a failed save.
    ok = (::close(fd) == 0) && ok;
    // rename swaps the file in one step, so a reader sees the old value or the new one, never a
    // mix. After a failed write it is not attempted.
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("store: cannot save \"" + path + "\": " + Reason() + "; the old value stays");
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

bool FileKeyValueStore::AppendEntry(std::string_view key, std::string_view text) {
    if (!EnsureFolder()) return false;
    const std::string path = PathOf(key);
    bool made = false;
    // Tried without O_CREAT first, to learn whether this call makes the file: only a new name
    // needs the folder synced at the end.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        made = fd >= 0;
    }
    if (fd < 0) {
        Log::Error("store: cannot add to \"" + path + "\": " +
                   (errno == ELOOP ? "it is a link, and links are not followed" : Reason()));
        return false;
    }
    struct stat st {};
    std::string problem;
    // st_size is the length before the append and the point a failed one is cut back to: if 30 of
    // 50 bytes reach a 100-byte entry, it returns to 100.
    if (::fstat(fd, &st) != 0) {
        problem = Reason();
    } else if (!S_ISREG(st.st_mode)) {
        problem = "not a plain file";
    } else {
        if ((st.st_mode & 077) != 0) ::fchmod(fd, 0600);  // an entry of an older game's making
        if (!WriteAll(fd, text) || ::fdatasync(fd) != 0) {
            // The cause is saved before ftruncate, which could overwrite errno.
            problem = Reason();
            // What was there stays whole: a part written is cut off again.
            if (::ftruncate(fd, st.st_size) == 0) ::fdatasync(fd);
        }
    }
    ::close(fd);
    if (!problem.empty()) {
        Log::Error("store: cannot add to \"" + path + "\": " + problem + "; the old value stays");
        return false;
    }
    if (made) SyncFolder(path);
    return true;
}

// False also when there was no such entry.
bool FileKeyValueStore::RemoveEntry(std::string_view key) { return ::unlink(PathOf(key).c_str()) == 0; }

// Keys come in the order the folder gives them, unsorted; a folder that cannot be opened gives an
// empty list.
std::vector<std::string> FileKeyValueStore::ListEntries() {
    std::vector<std::string> keys;
    DIR* folder = ::opendir(mFolder.c_str());
    if (!folder) return keys;
    while (const dirent* entry = ::readdir(folder))
        if (IsValidKey(entry->d_name)) keys.emplace_back(entry->d_name);
    ::closedir(folder);
    return keys;
}
