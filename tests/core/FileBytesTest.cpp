// Reading a whole file: every byte of one longer than a read's chunk (zero
// bytes included), a limit that stops one byte past it so a caller sees the
// file is too long, and no bytes for a missing file or a folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/FileBytes.h"

namespace {
std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}
}  // namespace

TEST(FileBytesTest, ReadsEveryByteAndStopsOnePastTheLimit) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i % 251);
    const std::string path = Write("file_bytes_test.bin", bytes);
    struct Case {
        size_t limit;
        size_t expected;
    };
    const Case cases[] = {
        {static_cast<size_t>(-1) - 1, bytes.size()},
        {bytes.size(), bytes.size()},
        {bytes.size() - 1, bytes.size()},
        {1000, 1001},
        {0, 1},
    };
    for (const Case& c : cases) {
        const auto read = FileBytes::Read(path, c.limit);
        ASSERT_TRUE(read) << c.limit;
        EXPECT_EQ(*read, bytes.substr(0, c.expected)) << c.limit;
    }
    EXPECT_EQ(FileBytes::Read(Write("file_bytes_empty.bin", "")), std::string());
    std::remove(path.c_str());
}

TEST(FileBytesTest, NothingForAMissingFileOrAFolder) {
    EXPECT_FALSE(FileBytes::Read(::testing::TempDir() + "file_bytes_no_such_file"));
    const std::string folder = ::testing::TempDir() + "file_bytes_folder";
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(FileBytes::Read(folder));
}
