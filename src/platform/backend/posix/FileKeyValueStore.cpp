// POSIX file access for the store. A temporary file is named "~KEY.PID.tmp":
// '~' is in no key, so it never shadows an entry, and the writer's process id
// tells a stale one (its writer has ended) from one being written right now.
#include "platform/backend/posix/FileKeyValueStore.h"

#include <cerrno>
#include <csignal>  // for kill(pid, 0), which asks whether a process lives
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>    // for listing the folder
#include <fcntl.h>     // for open
#include <sys/stat.h>  // for mkdir and fstat
#include <unistd.h>    // for read, write, fsync, getpid

#include "platform/core/Log.h"

namespace {
std::string Reason() { return std::strerror(errno); }

// The writer's process id of a temporary file of this store, or 0 when the
// name is not one.
pid_t TemporaryFileWriter(std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() < 2 || name.front() != '~' || !name.ends_with(kSuffix)) return 0;
    name.remove_suffix(kSuffix.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot < 2 || dot + 1 == name.size()) return 0;
    if (!KeyValueStore::IsValidKey(name.substr(1, dot - 1))) return 0;
    long pid = 0;
    for (char c : name.substr(dot + 1)) {
        if (c < '0' || c > '9' || pid > 1'000'000'000) return 0;
        pid = pid * 10 + (c - '0');
    }
    return static_cast<pid_t>(pid);
}

bool ProcessLives(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Reads a whole file that is already open, up to `limit` bytes.
enum class Slurp { Ok, Failed, TooBig };
Slurp ReadAll(int fd, size_t limit, std::string& text) {
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Slurp::Failed;
        if (n == 0) return Slurp::Ok;
        if (text.size() + static_cast<size_t>(n) > limit) return Slurp::TooBig;
        text.append(buffer, static_cast<size_t>(n));
    }
}
}  // namespace

FileKeyValueStore::FileKeyValueStore(std::string folder) : mFolder(std::move(folder)) {
    while (mFolder.size() > 1 && mFolder.back() == '/') mFolder.pop_back();
    RemoveStaleTemporaryFiles();
}

std::string FileKeyValueStore::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/memory-parade";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/memory-parade";
    return "memory-parade-data";
}

void FileKeyValueStore::RemoveStaleTemporaryFiles() {
    DIR* folder = ::opendir(mFolder.c_str());
    if (!folder) return;  // not made yet: nothing to clean
    while (const dirent* entry = ::readdir(folder)) {
        const pid_t writer = TemporaryFileWriter(entry->d_name);
        if (writer <= 0 || ProcessLives(writer)) continue;
        const std::string path = mFolder + "/" + entry->d_name;
        if (::unlink(path.c_str()) != 0)
            Log::Warning("store: cannot remove the stale \"" + path + "\": " + Reason());
    }
    ::closedir(folder);
}

bool FileKeyValueStore::EnsureFolder() {
    if (mFolderMade) return true;
    for (size_t i = 1; i <= mFolder.size(); ++i) {
        if (i < mFolder.size() && mFolder[i] != '/') continue;
        const std::string part = mFolder.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {ReadStatus::Absent, {}};
        Log::Error("store: cannot open \"" + path + "\": " + Reason());
        return {ReadStatus::Unreadable, {}};
    }
    std::string problem;
    std::string text;
    struct stat st {};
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
        return {ReadStatus::Unreadable, {}};
    }
    return {ReadStatus::Found, std::move(text)};
}

bool FileKeyValueStore::WriteEntry(std::string_view key, std::string_view value) {
    if (!EnsureFolder()) return false;
    const std::string path = PathOf(key);
    const std::string temp = mFolder + "/~" + std::string(key) + "." + std::to_string(::getpid()) + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ENOENT) {
        // The folder went away since it was made: make it again, once.
        mFolderMade = false;
        if (EnsureFolder()) fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        Log::Error("store: cannot write \"" + temp + "\": " + Reason());
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < value.size()) {
        const ssize_t w = ::write(fd, value.data() + done, value.size() - done);
        if (w < 0 && errno == EINTR) continue;
        ok = w > 0;
        if (ok) done += static_cast<size_t>(w);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("store: cannot save \"" + path + "\": " + Reason() + "; the old value stays");
        std::remove(temp.c_str());
        return false;
    }
    // The rename lasts through a power cut only once the folder is on disk too.
    // The new value is in place either way, so a failure here is only logged.
    const int folder = ::open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0)
        Log::Error("store: cannot sync folder \"" + mFolder + "\": " + Reason() + "; \"" + path +
                   "\" may not survive a power cut");
    if (folder >= 0) ::close(folder);
    return true;
}

bool FileKeyValueStore::RemoveEntry(std::string_view key) { return std::remove(PathOf(key).c_str()) == 0; }
