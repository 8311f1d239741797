// The record layer's own rules, apart from any entry of the game: typed reads
// that refuse numbers out of range rather than wrap them, unknown members and
// newer versions written back, the dated copies of damaged text, and the
// journal's lines, torn tail and compaction.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/BadCopies.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/RecordJournal.h"
#include "platform/core/Records.h"

namespace {
// Exercises the record layer with a one-number record, so that its rules show without any game
// entry. Values travel from stored text through a RecordReader into a Counter and back through
// Save, which merges them with what the store holds. The journal tests work one level lower, on
// single lines and on a list that grows by appends and is trimmed. Failing writes and unreadable
// marks on the in-memory store stand in for a bad disk.
struct Counter {
    int32_t Count = 0;
    bool operator==(const Counter&) const = default;
};
// Tells the Records templates how to handle a Counter: the shape gives the key, the version 2 and
// the limit of 256 bytes, and Read and Write map the one member. The range 0 to 1000 in Read
// decides what counts as damage, so a stored 5000 is refused.
struct CounterRecord {
    using Value = Counter;
    static constexpr RecordShape kShape{"Counter", 2, 256, 3};
    static void Read(RecordReader& in, Value& v) { in.Int("Count", v.Count, 0, 1000); }
    static void Write(const Value& v, RecordWriter& out) { out.Set("Count", v.Count); }
};

nlohmann::ordered_json Object(const char* text) { return nlohmann::ordered_json::parse(text); }
}  // namespace

TEST(RecordReader, NumbersOutOfRangeOrOfAnotherKindAreRefusedNeverWrapped) {
    struct Case {
        const char* text;
        bool taken;
    };
    for (const Case& c : {Case{R"({"n": 7})", true}, Case{R"({"n": 0})", false}, Case{R"({"n": -3})", false},
                          Case{R"({"n": 99999999999})", false}, Case{R"({"n": 18446744073709551615})", false},
                          Case{R"({"n": 7.0})", false}, Case{R"({"n": "7"})", false}, Case{R"({"n": [7]})", false},
                          Case{R"({"n": null})", false}, Case{R"({"n": 2147483647})", true}}) {
        SCOPED_TRACE(c.text);
        const auto j = Object(c.text);
        RecordReader in(j);
        // 42 appears in no case, so finding it afterwards proves that a refused read left the
        // target alone.
        int32_t n = 42;
        // The lowest allowed value is 1, which is why 0 is refused although it is a valid integer.
        EXPECT_EQ(in.Int("n", n, 1), c.taken);
        EXPECT_EQ(n, c.taken ? j["n"].get<int32_t>() : 42);
        EXPECT_EQ(in.Ok(), c.taken);
    }
    const auto j = Object(R"({"u": -1, "big": 18446744073709551615, "f": 1e300, "s": "abcdef"})");
    RecordReader in(j);
    uint64_t u = 5, big = 0;
    double f = 0;
    std::string s;
    EXPECT_FALSE(in.UInt64("u", u));
    EXPECT_TRUE(in.UInt64("big", big));
    EXPECT_EQ(big, std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(in.Number("f", f, 0, 1e6));
    EXPECT_FALSE(in.String("s", s, 3));
    // The refusals of u, f and s add up in one reader; the good read of big between them adds
    // nothing.
    EXPECT_EQ(in.Problems().size(), 3u);
}

TEST(Records, UnknownMembersAndANewerVersionAreWrittenBackAndNeverLowered) {
    MemoryKeyValueStore store;
    store.SetString("Counter", R"({"Version": 5, "Count": 3, "Later": {"a": [1]}})");
    Counter c;
    EXPECT_EQ(Records::Load<CounterRecord>(c, store).status, RecordStatus::Read);
    EXPECT_EQ(c.Count, 3);
    c.Count = 4;
    ASSERT_TRUE(Records::Save<CounterRecord>(c, store));
    // Comparing parsed values leaves indentation and member order out of the test.
    EXPECT_EQ(nlohmann::json::parse(store.GetString("Counter")),
              nlohmann::json::parse(R"({"Version": 5, "Count": 4, "Later": {"a": [1]}})"));
    // An older stored version is raised to this one.
    store.SetString("Counter", R"({"Version": 1, "Count": 3})");
    Records::Load<CounterRecord>(c, store);
    ASSERT_TRUE(Records::Save<CounterRecord>(c, store));
    EXPECT_EQ(nlohmann::json::parse(store.GetString("Counter"))["Version"], 2);
}

TEST(Records, TextNearTheLimitIsSavedSoThatItReadsBack) {
    // The limit is 256 bytes; each stored text is within it, and indentation or
    // this game's own members would push the saved form past it.
    struct Case {
        std::string stored;
        bool keepsUnknown;
    };
    // Comes to 161 bytes in compact form, so there is room for the version as long as the text is
    // not indented.
    const std::string many = [] {
        std::string members;
        for (int i = 0; i < 20; ++i) members += ",\"m" + std::to_string(i) + "\":1";
        return "{\"Count\":3" + members + "}";
    }();
    // Comes to 252 bytes. A version member such as "Version":2 with its comma needs 12 more, which
    // makes 264, so the unknown member has to give way to the record's own.
    const std::string long_ = "{\"Count\":3,\"Later\":\"" + std::string(230, 'x') + "\"}";
    for (const Case& c : {Case{many, true}, Case{long_, false}}) {
        SCOPED_TRACE(c.stored);
        ASSERT_LE(c.stored.size(), CounterRecord::kShape.maxBytes);
        MemoryKeyValueStore store;
        store.SetString("Counter", c.stored);
        Counter v;
        ASSERT_EQ(Records::Load<CounterRecord>(v, store).status, RecordStatus::Read);
        LogCapture log;
        ASSERT_TRUE(Records::Save<CounterRecord>(v, store));
        const std::string saved = store.GetString("Counter");
        EXPECT_LE(saved.size(), CounterRecord::kShape.maxBytes);
        Counter again;
        RecordState state;
        EXPECT_EQ(Records::Parse<CounterRecord>(saved, again, state).status, RecordStatus::Read);
        EXPECT_EQ(again.Count, 3);
        // The state comes from parsing the saved text, so it shows which unknown members survived
        // the save.
        EXPECT_EQ(state.unknown.empty(), !c.keepsUnknown);
    }
}

TEST(Records, ASaveWithoutALoadStillKeepsWhatIsStored) {
    MemoryKeyValueStore store;
    store.SetString("Counter", R"({"Count": 3, "Later": 1})");
    // Nothing was loaded first, so Save itself has to look at the stored text to carry "Later"
    // over.
    ASSERT_TRUE(Records::Save<CounterRecord>(Counter{9}, store));
    EXPECT_EQ(nlohmann::json::parse(store.GetString("Counter"))["Later"], 1);
    LogCapture log;
    MemoryKeyValueStore fresh;
    fresh.SetString("Counter", "kept");
    fresh.MarkUnreadable("Counter");
    // Text that cannot be read cannot be merged either, so the save is refused instead of
    // replacing it. Lifting the mark shows the old text still there.
    EXPECT_FALSE(Records::Save<CounterRecord>(Counter{1}, fresh));
    fresh.RemoveUnreadableMark("Counter");
    EXPECT_EQ(fresh.GetString("Counter"), "kept");
}

TEST(Records, ADamagedEntryThatCannotBeKeptAsideIsLeftUntouched) {
    MemoryKeyValueStore store;
    store.SetString("Counter", R"({"Count": 5000})");
    // A damaged entry is first copied aside, and that copy is a write too, so it fails here and
    // the load reports Held.
    store.FailWrites(true);
    LogCapture log;
    Counter c;
    EXPECT_EQ(Records::Load<CounterRecord>(c, store).status, RecordStatus::Held);
    store.FailWrites(false);
    // The hold outlasts the failure: writes work again, yet saving is still refused, because it
    // would destroy the one copy of the damaged text.
    EXPECT_FALSE(Records::Save<CounterRecord>(Counter{1}, store));
    EXPECT_EQ(store.GetString("Counter"), R"({"Count": 5000})");
    EXPECT_EQ(store.Problem(), RecordProblem::Unreadable);
    EXPECT_TRUE(log.Contains("cannot be kept aside"));
}

TEST(RecordJournal, ALineIsWholeOnlyWithItsLengthAndChecksum) {
    const std::string line = RecordJournal::Line(R"({"a":1})");
    EXPECT_EQ(line.back(), '\n');
    // PayloadOf takes a line without its newline. The view points into line, which must outlive
    // it.
    const std::string_view whole(line.data(), line.size() - 1);
    EXPECT_EQ(RecordJournal::PayloadOf(whole, 100), std::optional<std::string_view>(R"({"a":1})"));
    EXPECT_FALSE(RecordJournal::PayloadOf(whole, 3));  // longer than its limit
    std::string flipped(whole);
    // Replacing the closing brace keeps the length at 7, so the checksum alone can catch the
    // change.
    flipped.back() = '2';
    EXPECT_FALSE(RecordJournal::PayloadOf(flipped, 100));
    // In turn: missing parts, a checksum one digit short, a length that is no number, a digit that
    // is not hexadecimal, and a length far beyond the text.
    for (const char* bad : {"", "7", "7 ", "7 0000000", "x 00000000 {}", "2 0000000g {}", "99999999999 00000000 {}"})
        EXPECT_FALSE(RecordJournal::PayloadOf(bad, 100)) << bad;
}

TEST(RecordJournal, AppendsGoOnAfterAFailedOneWithoutLosingIt) {
    MemoryKeyValueStore store;
    // The 3 is how many records a rewrite keeps and the 2 how many more may pile up before one
    // happens.
    const JournalShape shape{"Log", 1, 3, 2, 100};
    RecordJournal j(shape);
    j.Load(store);
    ASSERT_TRUE(j.Append("1", store));
    store.FailWrites(true);
    LogCapture log;
    EXPECT_FALSE(j.Append("2", store));
    store.FailWrites(false);
    // The refused "2" stayed in the journal's memory, so this append stores it ahead of "3" and
    // the order holds.
    ASSERT_TRUE(j.Append("3", store));
    EXPECT_EQ(RecordJournal::Parse(store.GetString("Log"), shape).records, (std::vector<std::string>{"1", "2", "3"}));
    // Past three and two more, the oldest go in one whole rewrite.
    for (const char* r : {"4", "5"}) ASSERT_TRUE(j.Append(r, store));
    EXPECT_EQ(RecordJournal::Parse(store.GetString("Log"), shape).records.size(), 5u);
    // The sixth record passes 3 + 2, so the stored text is rewritten with the newest three, and
    // the list in memory is trimmed to match.
    ASSERT_TRUE(j.Append("6", store));
    EXPECT_EQ(RecordJournal::Parse(store.GetString("Log"), shape).records, (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_EQ(std::vector<std::string>(j.Records().begin(), j.Records().end()),
              (std::vector<std::string>{"4", "5", "6"}));
}
