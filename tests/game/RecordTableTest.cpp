// Every stored entry against every kind of damage: the game loads and saves all
// of its entries as it does in play, and what happens to the damaged entry
// (left untouched, kept as a dated copy, or read with its unknown members kept)
// is the same for each; every other entry comes out exactly as it does from an
// undamaged store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "flow/DailyBest.h"
#include "flow/GameDataJson.h"
#include "platform/core/BadCopies.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "screens/SoundSettings.h"

namespace {
const CivilDate kDay{2026, 12, 23};

// One stored entry: its key, a whole stored value, how the game uses it (loads
// it and saves a change), and the damages only its members can have.
struct Entry {
    const char* key;
    std::string stored;
    std::function<void()> use;
    std::string wrongTyped;  // a member of the wrong type
    std::string outOfRange;  // a number past its range; empty when the entry has none
    std::string withMember(const std::string& member) const {
        return "{" + member + ", " + stored.substr(stored.find('{') + 1);
    }
};

std::vector<Entry> Entries() {
    return {
        {"GameData",
         R"({"CurLevel": 41, "MaxPassedLevel": 40, "CurSorce": 1018, "MaxSorce": 1018, "RevivedTimes": 0,
             "StartLevel": 1, "NoticedMaxLevel": 30})",
         [] {
             Model::GameData d;
             Records::Load<GameDataJson>(d);
             d.CurSorce += 5;
             Records::Save<GameDataJson>(d);
         },
         R"({"CurLevel": 41, "MaxSorce": 1200.0})", R"({"CurLevel": 41, "MaxPassedLevel": [4]})"},
        {"SoundSettings", R"({"Version": 1, "SoundIsOn": false, "MusicIsOn": true})",
         [] {
             SoundSettings s = SoundSettings::Load();
             s.MusicIsOn = !s.MusicIsOn;
             s.Save();
         },
         R"({"SoundIsOn": "no", "MusicIsOn": 0})", ""},
        {"DailyBest", R"({"Version": 1, "Date": "2026-12-23", "Sorce": 53, "Marks": "✔✔✘"})",
         [] {
             DailyBest::Of(kDay);
             DailyBest::Offer({kDay, 60, "✔✔✔✘"});
         },
         R"({"Date": "2026-12-23", "Sorce": "53"})", R"({"Date": "2026-12-23", "Sorce": 99999999999})"},
    };
}

enum class Outcome {
    Untouched,  // never written over, no copy; the player is told progress is not saved
    KeptAside,  // a dated copy holds the stored text exactly; the entry starts again
    Kept,       // read; the unknown member (and a newer version) written back
};

struct Damage {
    const char* name;
    Outcome outcome;
    // The damaged text for `e`, or none when the entry cannot have this damage.
    std::function<std::optional<std::string>(const Entry& e)> text;
    bool unreadable = false;
};

std::vector<Damage> Damages() {
    using O = std::optional<std::string>;
    return {
        {"Unreadable", Outcome::Untouched, [](const Entry& e) { return O(e.stored); }, true},
        {"NotJson", Outcome::KeptAside, [](const Entry&) { return O("{ torn"); }},
        {"NotAnObject", Outcome::KeptAside, [](const Entry&) { return O("[1, 2]"); }},
        {"DeepNesting", Outcome::KeptAside, [](const Entry&) { return O(std::string(3000, '[')); }},
        {"SixteenMegabytesOfBrackets", Outcome::KeptAside,
         [](const Entry&) { return O(std::string(16 * 1024 * 1024 - 1, '[')); }},
        {"LongerThanItsLimit", Outcome::KeptAside,
         [](const Entry& e) { return O(e.withMember("\"Pad\": \"" + std::string(70000, 'x') + "\"")); }},
        {"WrongTypedMember", Outcome::KeptAside, [](const Entry& e) { return O(e.wrongTyped); }},
        {"NumberOutOfRange", Outcome::KeptAside,
         [](const Entry& e) { return e.outOfRange.empty() ? std::nullopt : O(e.outOfRange); }},
        {"UnknownMember", Outcome::Kept, [](const Entry& e) { return O(e.withMember("\"Hint\": 1")); }},
        {"NewerVersion", Outcome::Kept,
         [](const Entry& e) {
             std::string t = e.withMember("\"Hint\": 1");
             const size_t at = t.find("\"Version\": 1");
             return O(at == std::string::npos ? t.insert(1, "\"Version\": 9, ") : t.replace(at, 12, "\"Version\": 9"));
         }},
        {"NewerVersionWithMembersItCannotRead", Outcome::Untouched,
         [](const Entry& e) {
             std::string t = e.wrongTyped;
             return O(t.insert(1, "\"Version\": 9, "));
         }},
    };
}

struct StoreRun {
    std::unique_ptr<KeyValueStore> previous = KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    MemoryKeyValueStore& store = dynamic_cast<MemoryKeyValueStore&>(KeyValueStore::Main());
    StoreRun() { CivilDate::SetToday(kDay); }
    ~StoreRun() {
        CivilDate::SetToday(std::nullopt);
        KeyValueStore::Install(std::move(previous));
    }
    void UseAll() {
        for (const Entry& e : Entries()) e.use();
    }
};

struct RecordTableTest : ::testing::TestWithParam<std::tuple<int, int>> {};
}  // namespace

TEST_P(RecordTableTest, TheDamagedEntryIsTreatedAlikeAndEveryOtherComesOutAsFromAWholeStore) {
    const auto entries = Entries();
    const Entry& damaged = entries[static_cast<size_t>(std::get<0>(GetParam()))];
    const Damage damage = Damages()[static_cast<size_t>(std::get<1>(GetParam()))];
    const std::optional<std::string> text = damage.text(damaged);
    if (!text) GTEST_SKIP() << damaged.key << " has no member this damage applies to";

    std::map<std::string, std::string> whole;
    {
        StoreRun run;
        for (const Entry& e : entries) run.store.SetString(e.key, e.stored);
        run.UseAll();
        run.UseAll();
        for (const Entry& e : entries) whole[e.key] = run.store.GetString(e.key);
    }

    StoreRun run;
    LogCapture log;
    for (const Entry& e : entries) run.store.SetString(e.key, e.key == damaged.key ? *text : e.stored);
    if (damage.unreadable) run.store.MarkUnreadable(damaged.key);
    run.UseAll();
    run.UseAll();  // a second round says and copies nothing more

    for (const Entry& e : entries) {
        if (e.key == damaged.key) continue;
        EXPECT_EQ(run.store.GetString(e.key), whole[e.key]) << e.key;
        EXPECT_TRUE(run.store.Keys(BadCopies::PrefixOf(e.key)).empty()) << e.key;
    }
    const auto copies = run.store.Keys(BadCopies::PrefixOf(damaged.key));
    run.store.RemoveUnreadableMark(damaged.key);
    const std::string after = run.store.GetString(damaged.key);
    switch (damage.outcome) {
        case Outcome::Untouched:
            EXPECT_EQ(after, *text);
            EXPECT_TRUE(copies.empty());
            EXPECT_EQ(run.store.Problem(), RecordProblem::Unreadable);
            break;
        case Outcome::KeptAside:
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(run.store.GetString(copies[0]), *text);
            EXPECT_NE(after, *text);
            EXPECT_EQ(run.store.Problem(), RecordProblem::Damaged);
            break;
        case Outcome::Kept: {
            EXPECT_TRUE(copies.empty());
            const auto j = nlohmann::json::parse(after);
            EXPECT_EQ(j.value("Hint", 0), 1) << after;
            if (text->find("\"Version\": 9") != std::string::npos) {
                EXPECT_EQ(j.value("Version", 0), 9) << after;
            }
            EXPECT_EQ(run.store.Problem(), RecordProblem::None);
            break;
        }
    }
    // Said once, however often the entry is loaded.
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.rfind(std::string(damaged.key) + ": ", 0) == 0;
    EXPECT_EQ(lines, damage.outcome == Outcome::Kept ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EntriesByDamages, RecordTableTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(Entries().size())),
                                            ::testing::Range(0, static_cast<int>(Damages().size()))),
                         [](const auto& info) {
                             return std::string(Entries()[static_cast<size_t>(std::get<0>(info.param))].key) + "_" +
                                    Damages()[static_cast<size_t>(std::get<1>(info.param))].name;
                         });

TEST(RecordTable, AStoreHeldByAnotherGameSavesNoEntryAndSaysSo) {
    StoreRun run;
    for (const Entry& e : Entries()) run.store.SetString(e.key, e.stored);
    run.store.SetHeldElsewhere(true);
    run.UseAll();
    for (const Entry& e : Entries()) EXPECT_EQ(run.store.GetString(e.key), e.stored) << e.key;
    EXPECT_EQ(run.store.Problem(), RecordProblem::HeldElsewhere);
}

TEST(RecordTable, OnlyTheNewestCopiesOfAnEntryAreKept) {
    StoreRun run;
    for (int i = 0; i < 5; ++i) {
        run.store.SetString("SoundSettings", "{ torn " + std::to_string(i));
        SoundSettings::Load();
    }
    const auto copies = run.store.Keys("SoundSettings.bad.");
    ASSERT_EQ(copies.size(), BadCopies::kKept);
    EXPECT_EQ(run.store.GetString(copies.back()), "{ torn 4");
    EXPECT_TRUE(copies.back().ends_with("-5")) << copies.back();  // the same second: numbered on
}
