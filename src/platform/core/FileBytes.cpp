/*
 * Reads a file in chunks of up to 64 KiB; the owning pointer closes it on every return.
 */
#include "platform/core/FileBytes.h"

#include <algorithm>
#include <cstdio>
#include <memory>

std::optional<std::string> FileBytes::Read(const std::string& path, size_t limit) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    while (bytes.size() <= limit) {
        const size_t want = std::min(sizeof chunk, limit + 1 - bytes.size());
        const size_t got = std::fread(chunk, 1, want, file.get());
        bytes.append(chunk, got);
        if (got < want) break;
    }
    // End of file and a read error both end the loop with a short read; only this tells them
    // apart.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}
