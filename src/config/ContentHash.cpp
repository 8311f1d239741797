// Hashing a content folder's JSON files.
#include "config/ContentHash.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/FileBytes.h"

namespace fs = std::filesystem;

namespace {
struct Fnv {
    uint64_t h = 0xCBF29CE484222325ull;
    void Add(const char* data, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            h ^= static_cast<unsigned char>(data[i]);
            h *= 0x100000001B3ull;
        }
    }
    // The extra byte is the terminator that std::string keeps after its text. It marks where one
    // piece ends, so the pieces "ab", "c" and "a", "bc" feed different bytes to the hash.
    void Add(const std::string& s) { Add(s.data(), s.size() + 1); }  // with its ending zero
};
}  // namespace

std::string ContentHash::Of(const std::string& dir) {
    std::error_code ec;
    std::vector<std::string> files;
    // The error-code overloads report through ec instead of throwing, and an error ends the walk.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(fs::relative(it->path(), dir, ec).generic_string());
    if (ec || files.empty()) return "";
    // Directory iteration has no fixed order, and the hash depends on the order of its input, so
    // the paths are sorted first.
    std::sort(files.begin(), files.end());
    Fnv fnv;
    for (const std::string& file : files) {
        const std::optional<std::string> bytes = FileBytes::Read((fs::path(dir) / file).string());
        if (!bytes) return "";
        fnv.Add(file);
        fnv.Add(*bytes);
    }
    return fmt::format("{:016x}", fnv.h);
}
