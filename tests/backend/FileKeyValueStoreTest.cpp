// The file store: one file per key with exactly the text, refused keys, entries
// that are there but cannot be read (and never block or exhaust memory), stale
// temporary files, and a process killed in the middle of writes leaving a whole
// value.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>  // for opening the FIFO's other end
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sys/stat.h>  // for mkfifo and lstat
#include <sys/wait.h>  // for waiting on the killed writer
#include <unistd.h>    // for fork

#include "platform/backend/posix/FileKeyValueStore.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {
// Runs FileKeyValueStore on real folders and checks it from both sides: what it writes is
// inspected through the file system, and files, links and folders planted by hand are read through
// the store. The fixture gives each test a folder named after the process and the test, and
// removes it before and after. A store opened with default locking holds its folder while it
// lives, and a second one can then read but not save; Locking::None opens without taking hold.
// Tests about writers that die fork a child and kill it.
struct FileStoreTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("mp-store-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder of the same name, as process ids are reused.
    // Removing a folder that does not exist is no error.
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // A file that cannot be opened reads as an empty text here, so the checks compare with texts
    // that are not empty.
    std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The folder's files but the lock file, sorted.
    static std::vector<std::string> Files(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename() != FileKeyValueStore::kLockFile) names.push_back(e.path().filename().string());
        // The iterator gives names in no fixed order, and callers compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // lstat looks at a link itself and not at its target. A missing file leaves the zeroed struct
    // as it is, so the mode comes out as 0 and matches none of the expected ones.
    static unsigned ModeOf(const fs::path& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st.st_mode & 0777;
    }
};
}  // namespace

TEST_F(FileStoreTest, AnEntryIsAFileHoldingExactlyItsText) {
    // Neither "nested" nor "save" exists yet, so the store has to make both levels.
    FileKeyValueStore store((dir / "nested" / "save").string());
    const std::string json = "{\n    \"CurLevel\": 3\n}";
    ASSERT_TRUE(store.SetString("GameData", json));
    EXPECT_EQ(ReadFile(dir / "nested" / "save" / "GameData"), json);
    EXPECT_EQ(store.GetString("GameData"), json);
    EXPECT_TRUE(store.HasKey("GameData"));
    ASSERT_TRUE(store.SetString("GameData", "x"));
    EXPECT_EQ(store.GetString("GameData"), "x");
    // After two writes the entry stands alone: no temporary file is left beside it.
    EXPECT_EQ(Files(dir / "nested" / "save"), std::vector<std::string>{"GameData"});
}

TEST_F(FileStoreTest, AMissingKeyReadsAsEmptyOrTheFallback) {
    FileKeyValueStore store(dir.string());
    LogCapture log;
    EXPECT_EQ(store.GetString("GameData"), "");
    EXPECT_EQ(store.GetString("GameData", "none"), "none");
    EXPECT_FALSE(store.HasKey("GameData"));
    // A missing key is an ordinary answer and logs nothing, unlike an entry that is there but
    // cannot be read, which logs a line.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileStoreTest, KeysOutsideTheAllowedCharactersAreRefused) {
    FileKeyValueStore store(dir.string());
    // Path separators, the parent folder, an empty key, a space, letters outside ASCII and a
    // backslash. A refused key still reads as the caller's fallback, and each refusal is logged.
    for (const char* key : {"../escape", "a/b", "", "..", "spaced key", "名字", "x\\y"}) {
        LogCapture log;
        EXPECT_FALSE(store.SetString(key, "v")) << key;
        EXPECT_EQ(store.GetString(key, "fallback"), "fallback") << key;
        EXPECT_TRUE(log.Contains("refused")) << key;
    }
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
    // Dots, hyphens, underscores and digits are allowed inside a key, so ".." is not refused
    // merely for containing a dot.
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

// Takes the folder and its cleanup from FileStoreTest and one OddEntry per run from the list
// further down.
struct OddEntryTest : FileStoreTest, ::testing::WithParamInterface<OddEntry> {};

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
    // Opening a FIFO for reading waits for a writer, so a plain call could hang the whole run; the
    // ten seconds matter only on failure. The read must be released before FAIL returns from the
    // test, because the future's destructor waits for the thread.
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int unblock = ::open(entry.c_str(), O_WRONLY);
        if (unblock >= 0) ::close(unblock);
        read.wait();
        FAIL() << "the read blocked";
    }
    EXPECT_EQ(read.get().status, KeyValueStore::ReadStatus::Unreadable);
    // Counted before HasKey is called, so the one line is the read's own.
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
                     // The temporary stream closes at the end of this statement, so the byte is on
                     // file before the resize stretches it to one byte over the limit.
                     std::ofstream(p).put('{');
                     fs::resize_file(p, FileKeyValueStore::kMaxEntryBytes + 1);  // sparse: no disk used
                 }},
        OddEntry{"NoPermission",
                 [](const fs::path& p) {
                     // The text is written first, since the file could not be opened for writing
                     // once its permissions are gone.
                     std::ofstream(p) << "{}";
                     fs::permissions(p, fs::perms::none);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStoreTest, ARecordOfAnyRealSizeReadsWhole) {
    FileKeyValueStore store(dir.string());
    // 1 << 20 is 1048576 bytes, so the limit on an entry's size has to lie at or above that.
    const std::string big(1 << 20, 'x');
    ASSERT_TRUE(store.SetString("GameData", big));
    const auto read = store.Read("GameData");
    EXPECT_EQ(read.status, KeyValueStore::ReadStatus::Found);
    EXPECT_EQ(read.value, big);
}

TEST_F(FileStoreTest, TheGameHoldingTheFolderRemovesTheTemporaryFilesKilledWritersLeft) {
    fs::create_directories(dir);
    for (const std::string& name : {"~GameData." + std::to_string(::getpid()) + ".tmp", std::string("~Other.0123456789abcdef.tmp")})
        std::ofstream(dir / name) << "half a rec";
    // Near misses that must survive: "~GameData.tmp" has no middle part between the key and the
    // ending, and "notes~.tmp" does not begin with the tilde.
    const std::vector<std::string> kept = {"GameData", "GameData.bad", "notes~.tmp", "~GameData.tmp"};
    for (const auto& name : kept) std::ofstream(dir / name) << "keep";
    {
        // Opened without locking, it cannot know whether a writer is still at work, so it removes
        // nothing: the 4 kept files and the 2 leftovers make 6.
        FileKeyValueStore looker(dir.string(), FileKeyValueStore::Locking::None);
        EXPECT_EQ(Files(dir).size(), kept.size() + 2);  // only the holder knows no writer is left
    }
    FileKeyValueStore store(dir.string());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Files(dir), expected);
}

TEST_F(FileStoreTest, AKilledWriterLeavesTheOldValueOrTheNewOneNeverATornFile) {
    {
        // Puts a whole value in place before any child runs, so a child killed before finishing
        // its first write still leaves something valid to read. The scope then ends this store and
        // its hold on the folder.
        FileKeyValueStore first(dir.string());
        ASSERT_TRUE(first.SetString("GameData", std::string(256 * 1024, 'a')));
    }
    // The parent must not hold the folder: the child's writer would be refused, and the test would
    // pass without a single write being interrupted.
    FileKeyValueStore store(dir.string(), FileKeyValueStore::Locking::None);
    // 262144 bytes of a single letter each, so a mixture of the two or a shortened value matches
    // neither.
    const std::string a(256 * 1024, 'a'), b(256 * 1024, 'b');
    // The waits run from 20000 to 48000 microseconds in steps of 7000, so the kills fall at
    // different moments of the writing.
    for (int round = 0; round < 5; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetSink(nullptr);
            FileKeyValueStore writer(dir.string());
            // The loop has no end, so the child never runs on into the rest of the test; the kill
            // is what stops it.
            for (int i = 0;; ++i) writer.SetString("GameData", i % 2 ? a : b);
        }
        ::usleep(static_cast<useconds_t>(20000 + round * 7000));  // let the writer get into a write
        ::kill(child, SIGKILL);
        // The child is waited for before the entry is read, so none of its writes can still be
        // under way.
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string value = store.GetString("GameData");
        EXPECT_TRUE(value == a || value == b) << "torn file of " << value.size() << " bytes";
    }
    // The killed writers' temporary files go when a game holds the folder next.
    FileKeyValueStore reopened(dir.string());
    EXPECT_EQ(Files(dir), std::vector<std::string>{"GameData"});
}

TEST_F(FileStoreTest, LinksAreNeverFollowedNorCopied) {
    fs::create_directories(dir);
    // Placed beside the store's folder and not in it, so the fixture's cleanup does not reach it
    // and the test removes it itself.
    const fs::path secret = dir.parent_path() / (dir.filename().string() + "-secret");
    std::ofstream(secret) << "TOKEN=abc";
    // Private and owned by the same user, so its permissions and owner give no reason to refuse
    // it: being reached through a link is what counts.
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(secret, dir / "GameData");
    fs::create_symlink(secret, dir / "AnswerHistory");
    FileKeyValueStore store(dir.string());
    LogCapture log;
    EXPECT_EQ(store.Read("GameData").status, KeyValueStore::ReadStatus::Unreadable);
    EXPECT_TRUE(log.Contains("links are not followed"));
    // An append has to add to what is already there, which through a link would be the other file,
    // so it is refused. SetString needs nothing of the old entry and can put a new file in the
    // link's place.
    EXPECT_FALSE(store.Append("AnswerHistory", "more\n"));
    EXPECT_EQ(ReadFile(secret), "TOKEN=abc");
    // A write replaces the link itself and never writes through it.
    ASSERT_TRUE(store.SetString("GameData", "{}"));
    EXPECT_FALSE(fs::is_symlink(dir / "GameData"));
    EXPECT_EQ(ReadFile(secret), "TOKEN=abc");
    fs::remove(secret);
}

TEST_F(FileStoreTest, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    fs::create_directories(dir);
    const fs::path victim = dir.parent_path() / (dir.filename().string() + "-victim");
    std::ofstream(victim) << "precious";
    // Opened before the links are planted, because opening clears away leftover temporary files
    // with names of this form.
    FileKeyValueStore store(dir.string());
    // The names a writer of the old scheme would have used, planted after the store opened.
    for (const std::string& name : {"~GameData." + std::to_string(::getpid()) + ".tmp", std::string("~GameData.tmp")})
        fs::create_symlink(victim, dir / name);
    // Repeated so that many temporary names are used while the links lie there; i ends at 19,
    // which gives the "value 19" checked below.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(store.SetString("GameData", "value " + std::to_string(i)));
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(ReadFile(dir / "GameData"), "value 19");
    fs::remove(victim);
}

TEST_F(FileStoreTest, TheFoldersItMakesArePrivateAndSoIsEveryEntry) {
    FileKeyValueStore store((dir / "a" / "b").string());
    ASSERT_TRUE(store.SetString("GameData", "{}"));
    ASSERT_TRUE(store.Append("AnswerHistory", "line\n"));
    // The store makes both levels of the path, so both are checked: 0700 leaves group and others
    // no access at all.
    EXPECT_EQ(ModeOf(dir / "a"), 0700u);
    EXPECT_EQ(ModeOf(dir / "a" / "b"), 0700u);
    EXPECT_EQ(ModeOf(dir / "a" / "b" / "GameData"), 0600u);
    EXPECT_EQ(ModeOf(dir / "a" / "b" / "AnswerHistory"), 0600u);
    // An entry an older game left readable to others becomes private at its next write.
    fs::permissions(dir / "a" / "b" / "AnswerHistory", fs::perms::owner_read | fs::perms::owner_write |
                                                           fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(store.Append("AnswerHistory", "more\n"));
    EXPECT_EQ(ModeOf(dir / "a" / "b" / "AnswerHistory"), 0600u);
}

TEST_F(FileStoreTest, AppendsAddToTheEndAndMakeTheEntryWhenAbsent) {
    FileKeyValueStore store(dir.string());
    ASSERT_TRUE(store.Append("AnswerHistory", "one\n"));
    ASSERT_TRUE(store.Append("AnswerHistory", "two\n"));
    EXPECT_EQ(store.GetString("AnswerHistory"), "one\ntwo\n");
    // "Folder" is a valid key, so what stops the append is the folder standing in the entry's
    // place.
    fs::create_directories(dir / "Folder");
    LogCapture log;
    EXPECT_FALSE(store.Append("Folder", "x"));
    EXPECT_EQ(store.Keys("A"), std::vector<std::string>{"AnswerHistory"});
}

TEST_F(FileStoreTest, OneGameHoldsAFolderAndASecondReadsButSavesNothing) {
    FileKeyValueStore first(dir.string());
    ASSERT_TRUE(first.SetString("GameData", "first"));
    LogCapture log;
    {
        // Both stores live in one process, so the hold must work between two stores and not merely
        // between two processes; the next test covers the second case.
        FileKeyValueStore second(dir.string());
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("another game holds the save folder"));
        EXPECT_EQ(second.GetString("GameData"), "first");
        EXPECT_FALSE(second.SetString("GameData", "second"));
        EXPECT_FALSE(second.Append("AnswerHistory", "x\n"));
        EXPECT_FALSE(second.DeleteKey("GameData"));
        // Still the one line from opening: the three refused changes added none.
        EXPECT_EQ(log.Lines().size(), 1u);  // refused quietly: said once
    }
    EXPECT_EQ(first.GetString("GameData"), "first");
    EXPECT_FALSE(first.HeldElsewhere());
    ASSERT_TRUE(first.SetString("GameData", "again"));
}

TEST_F(FileStoreTest, TheFolderIsFreeAgainOnceItsGameHasEnded) {
    // Lets the child report that its store is open. Without it the parent could try the folder
    // before the child holds it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetSink(nullptr);
        FileKeyValueStore holder(dir.string());
        const char held = holder.HeldElsewhere() ? 'n' : 'y';
        // One byte says whether the child got the folder. On failure it leaves by _exit, which
        // skips the exit handlers and buffered output inherited from the test process; otherwise
        // it keeps its store open until it is killed.
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        ::pause();
    }
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    {
        LogCapture log;
        // The temporary store lasts until the end of this statement and meets the child still
        // holding the folder.
        EXPECT_TRUE(FileKeyValueStore(dir.string()).HeldElsewhere());
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // SIGKILL gives the child no chance to run a destructor, so the hold must end with the process
    // itself and not depend on an orderly close.
    FileKeyValueStore next(dir.string());
    EXPECT_FALSE(next.HeldElsewhere());
}
