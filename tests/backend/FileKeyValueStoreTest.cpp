// The file store: one file per key with exactly the text, refused keys, bad
// files, and a process killed in the middle of writes leaving a whole value.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>  // for waiting on the killed writer
#include <unistd.h>    // for fork

#include "platform/backend/posix/FileKeyValueStore.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {
struct FileStoreTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("mp-store-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};
}  // namespace

TEST_F(FileStoreTest, AnEntryIsAFileHoldingExactlyItsText) {
    FileKeyValueStore store((dir / "nested" / "save").string());
    const std::string json = "{\n    \"CurLevel\": 3\n}";
    ASSERT_TRUE(store.SetString("GameData", json));
    EXPECT_EQ(ReadFile(dir / "nested" / "save" / "GameData"), json);
    EXPECT_EQ(store.GetString("GameData"), json);
    EXPECT_TRUE(store.HasKey("GameData"));
    ASSERT_TRUE(store.SetString("GameData", "x"));
    EXPECT_EQ(store.GetString("GameData"), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "nested" / "save"), fs::directory_iterator{}), 1);
}

TEST_F(FileStoreTest, AMissingKeyReadsAsEmptyOrTheFallback) {
    FileKeyValueStore store(dir.string());
    LogCapture log;
    EXPECT_EQ(store.GetString("GameData"), "");
    EXPECT_EQ(store.GetString("GameData", "none"), "none");
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileStoreTest, KeysOutsideTheAllowedCharactersAreRefused) {
    FileKeyValueStore store(dir.string());
    for (const char* key : {"../escape", "a/b", "", "..", "spaced key", "名字", "x\\y"}) {
        LogCapture log;
        EXPECT_FALSE(store.SetString(key, "v")) << key;
        EXPECT_EQ(store.GetString(key, "fallback"), "fallback") << key;
        EXPECT_TRUE(log.Contains("refused")) << key;
    }
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
    EXPECT_TRUE(store.SetString("GameData.bad-1_x", "ok"));
}

TEST_F(FileStoreTest, AnUnreadableEntryLogsAndReadsAsEmpty) {
    FileKeyValueStore store(dir.string());
    fs::create_directories(dir / "GameData");  // a folder where the file should be
    LogCapture log;
    EXPECT_EQ(store.GetString("GameData"), "");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(store.SetString("GameData", "new"));  // cannot replace a folder; nothing lost
    EXPECT_TRUE(fs::is_directory(dir / "GameData"));
}

TEST_F(FileStoreTest, AKilledWriterLeavesTheOldValueOrTheNewOneNeverATornFile) {
    FileKeyValueStore store(dir.string());
    const std::string a(256 * 1024, 'a'), b(256 * 1024, 'b');
    ASSERT_TRUE(store.SetString("GameData", a));
    for (int round = 0; round < 5; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetSink(nullptr);
            FileKeyValueStore writer(dir.string());
            for (int i = 0;; ++i) writer.SetString("GameData", i % 2 ? a : b);
        }
        ::usleep(static_cast<useconds_t>(20000 + round * 7000));  // let the writer get into a write
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string value = store.GetString("GameData");
        EXPECT_TRUE(value == a || value == b) << "torn file of " << value.size() << " bytes";
    }
}
