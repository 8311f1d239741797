// A whole file read into memory through the C library's files. The program
// reads its files this way, not through the C++ file streams, which would link
// their locale tables into the web build (some 25 KiB of its download).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

class FileBytes {
public:
    // The bytes of `path`, or nullopt when it cannot be opened or read. At most
    // `limit` + 1 bytes are read, so a caller can tell a file above its limit.
    static std::optional<std::string> Read(const std::string& path, size_t limit = static_cast<size_t>(-1) - 1);
};
