// POSIX file access for the store; the temporary file's name starts with '~',
// which no key may contain, so it never shadows an entry.
#include "platform/backend/posix/FileKeyValueStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>     // for open
#include <sys/stat.h>  // for mkdir and stat
#include <unistd.h>    // for write, fsync, getpid

#include "platform/core/Log.h"

FileKeyValueStore::FileKeyValueStore(std::string folder) : mFolder(std::move(folder)) {
    while (mFolder.size() > 1 && mFolder.back() == '/') mFolder.pop_back();
}

std::string FileKeyValueStore::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/memory-parade";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/memory-parade";
    return "memory-parade-data";
}

bool FileKeyValueStore::EnsureFolder() {
    for (size_t i = 1; i <= mFolder.size(); ++i) {
        if (i < mFolder.size() && mFolder[i] != '/') continue;
        const std::string part = mFolder.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            Log::Error("store: cannot make folder \"" + part + "\": " + std::strerror(errno));
            return false;
        }
    }
    return true;
}

KeyValueStore::ReadResult FileKeyValueStore::ReadEntry(std::string_view key) {
    const std::string path = PathOf(key);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return {ReadStatus::Absent, {}};
        Log::Error("store: cannot open \"" + path + "\": " + std::strerror(errno));
        return {ReadStatus::Unreadable, {}};
    }
    std::string text;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        Log::Error("store: cannot read \"" + path + "\"");
        return {ReadStatus::Unreadable, {}};
    }
    return {ReadStatus::Found, std::move(text)};
}

bool FileKeyValueStore::WriteEntry(std::string_view key, std::string_view value) {
    if (!EnsureFolder()) return false;
    const std::string path = PathOf(key);
    const std::string temp = mFolder + "/~" + std::string(key) + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        Log::Error("store: cannot write \"" + temp + "\": " + std::strerror(errno));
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
        Log::Error("store: cannot save \"" + path + "\": " + std::strerror(errno) + "; the old value stays");
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool FileKeyValueStore::RemoveEntry(std::string_view key) {
    return std::remove(PathOf(key).c_str()) == 0;
}
