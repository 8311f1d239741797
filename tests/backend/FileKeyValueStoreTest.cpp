// The file store: one file per key with exactly the text, refused keys, entries
// that are there but cannot be read (and never block or exhaust memory), stale
// temporary files, and a process killed in the middle of writes leaving a whole
// value.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>  // for opening the FIFO's other end
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sys/stat.h>  // for mkfifo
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

TEST_F(FileStoreTest, AFolderInAnEntrysPlaceIsNotReplaced) {
    FileKeyValueStore store(dir.string());
    fs::create_directories(dir / "GameData");
    LogCapture log;
    EXPECT_EQ(store.GetString("GameData"), "");
    EXPECT_FALSE(store.SetString("GameData", "new"));  // cannot replace a folder; nothing lost
    EXPECT_TRUE(fs::is_directory(dir / "GameData"));
}

namespace {
// An entry in the store's folder that is there but may not be taken as a record.
struct OddEntry {
    const char* name;
    std::function<void(const fs::path&)> make;
};

struct OddEntryTest : FileStoreTest, ::testing::WithParamInterface<OddEntry> {};

// The process's own id of a process that has ended, so no live writer owns it.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
}  // namespace

TEST_P(OddEntryTest, ReadsAsUnreadableAtOnceAndIsNotTakenAsAbsent) {
    if (std::string(GetParam().name) == "NoPermission" && ::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    fs::create_directories(dir);
    const fs::path entry = dir / "GameData";
    GetParam().make(entry);
    FileKeyValueStore store(dir.string());
    LogCapture log;
    // A read that blocks (a FIFO with no writer) is let go by opening the other end.
    auto read = std::async(std::launch::async, [&] { return store.Read("GameData"); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int unblock = ::open(entry.c_str(), O_WRONLY);
        if (unblock >= 0) ::close(unblock);
        read.wait();
        FAIL() << "the read blocked";
    }
    EXPECT_EQ(read.get().status, KeyValueStore::ReadStatus::Unreadable);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(store.HasKey("GameData"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddEntryTest,
    ::testing::Values(
        OddEntry{"Folder", [](const fs::path& p) { fs::create_directories(p); }},
        OddEntry{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        OddEntry{"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        OddEntry{"FarTooBig",
                 [](const fs::path& p) {
                     std::ofstream(p).put('{');
                     fs::resize_file(p, FileKeyValueStore::kMaxEntryBytes + 1);  // sparse: no disk used
                 }},
        OddEntry{"NoPermission",
                 [](const fs::path& p) {
                     std::ofstream(p) << "{}";
                     fs::permissions(p, fs::perms::none);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStoreTest, ARecordOfAnyRealSizeReadsWhole) {
    FileKeyValueStore store(dir.string());
    const std::string big(1 << 20, 'x');
    ASSERT_TRUE(store.SetString("GameData", big));
    const auto read = store.Read("GameData");
    EXPECT_EQ(read.status, KeyValueStore::ReadStatus::Found);
    EXPECT_EQ(read.value, big);
}

TEST_F(FileStoreTest, OpeningTheStoreRemovesTheTemporaryFilesOfEndedWriters) {
    fs::create_directories(dir);
    const std::string ended = std::to_string(EndedProcess());
    const std::string live = std::to_string(::getppid());
    for (const std::string& name : {"~GameData." + ended + ".tmp", "~Other." + ended + ".tmp"})
        std::ofstream(dir / name) << "half a rec";
    const std::vector<std::string> kept = {"GameData", "GameData.bad", "~GameData." + live + ".tmp", "notes~.tmp",
                                           "~GameData.tmp"};
    for (const auto& name : kept) std::ofstream(dir / name) << "keep";
    FileKeyValueStore store(dir.string());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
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
    // The killed writers' temporary files go when the store is opened next.
    FileKeyValueStore reopened(dir.string());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}
