// Every stored entry against every kind of damage: the game loads and saves all
// of its entries as it does in play, and what happens to the damaged entry
// (left untouched, kept as a dated copy, or read with its unknown members kept)
// is the same for each; every other entry comes out exactly as it does from an
// undamaged store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "config/PathQuestionCfg.h"
#include "effects/SoundSettings.h"
#include "flow/AnswerHistory.h"
#include "flow/DailyBest.h"
#include "flow/RunInProgress.h"
#include "flow/GameDataJson.h"
#include "flow/IntroCardsSeen.h"
#include "platform/core/BadCopies.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"
#include "platform/core/RecordJournal.h"

namespace {
const CivilDate kDay{2026, 12, 23};

enum class Outcome {
    Untouched,  // never written over, no copy; the player is told progress is not saved
    KeptAside,  // a dated copy holds the stored text exactly; the entry starts again
    Kept,       // read where possible; what this game cannot read is written back as it was
};

// One stored entry: its key, a whole stored value, how the game uses it (loads
// it and saves a change), and how each damage looks in its stored form.
struct Entry {
    const char* key;
    std::string stored;
    std::function<void()> use;
    // The stored text with `member` added to its object (to a record, in a journal).
    std::function<std::string(const std::string& member)> with;
    std::string wrongTyped;  // a member of the wrong type
    std::string outOfRange;  // a number past its range; empty when the entry has none
    // The stored text of a newer version (9), with `member` added.
    std::function<std::string(const std::string& member)> newer;
    // Damages whose outcome differs for this entry: a journal keeps a record it
    // cannot read in place, so nothing of it is lost without a copy.
    std::map<std::string, Outcome> outcomes = {};
};

// Objects: the member goes first; a newer version names itself first.
Entry ObjectEntry(const char* key, std::string stored, std::function<void()> use, std::string wrongTyped,
                  std::string outOfRange) {
    auto with = [stored](const std::string& member) { return "{" + member + ", " + stored.substr(1); };
    auto newer = [stored](const std::string& member) {
        std::string t = "{\"Version\": 9, " + member + ", " + stored.substr(1);
        if (const size_t at = t.find("\"Version\": 1,"); at != std::string::npos) t.erase(at, 14);
        return t;
    };
    return {key, stored, std::move(use), with, std::move(wrongTyped), std::move(outOfRange), newer};
}

AnswerRecord AnAnswer(int level) {
    AnswerRecord r;
    r.Date = kDay;
    r.Level = level;
    r.Kind = PathQuestionCfg::kKind;
    r.Seconds = 2.5f;
    return r;
}

// The answer history: a journal of two answers, the first one changed.
Entry HistoryEntry() {
    auto journal = [](int64_t version, const std::string& member) {
        std::string first = AnswerHistory::Payload(AnAnswer(1));
        first.insert(1, member + ",");
        return RecordJournal::Text(version, {first, AnswerHistory::Payload(AnAnswer(2))});
    };
    const std::string stored = AnswerHistory::Serialize({AnAnswer(1), AnAnswer(2)});
    return {"AnswerHistory",
            stored,
            [] {
                AnswerHistory h;
                h.Load();
                h.Append(AnAnswer(3));
            },
            [journal](const std::string& member) { return journal(2, member); },
            journal(2, R"("Level":"3")"),
            journal(2, R"("Sorce":99999999999)"),
            [journal](const std::string& member) { return journal(9, member); },
            {{"WrongTypedMember", Outcome::Kept},
             {"NumberOutOfRange", Outcome::Kept},
             {"NewerVersionWithMembersItCannotRead", Outcome::Kept}}};
}

std::vector<Entry> Entries() {
    return {
        ObjectEntry("GameData",
                    R"({"CurLevel": 41, "MaxPassedLevel": 40, "CurSorce": 1018, "MaxSorce": 1018, "RevivedTimes": 0,
                        "StartLevel": 1, "NoticedMaxLevel": 30})",
                    [] {
                        Model::GameData d;
                        Records::Load<GameDataJson>(d);
                        d.CurSorce += 5;
                        Records::Save<GameDataJson>(d);
                    },
                    R"({"CurLevel": 41, "MaxSorce": 1200.0})", R"({"CurLevel": 41, "MaxPassedLevel": [4]})"),
        ObjectEntry("SoundSettings", R"({"Version": 1, "SoundIsOn": false, "MusicIsOn": true})",
                    [] {
                        SoundSettings s = SoundSettings::Load();
                        s.MusicIsOn = !s.MusicIsOn;
                        s.Save();
                    },
                    R"({"SoundIsOn": "no", "MusicIsOn": 0})", ""),
        ObjectEntry("DailyBest", R"({"Version": 1, "Date": "2026-12-23", "Sorce": 53, "Marks": "✔✔✘"})",
                    [] {
                        DailyBest::Of(kDay);
                        DailyBest::Keep({kDay, 60, "✔✔✔✘"});
                    },
                    R"({"Date": "2026-12-23", "Sorce": "53"})", R"({"Date": "2026-12-23", "Sorce": 99999999999})"),
        ObjectEntry("IntroCards", R"({"Version": 1, "FirstStart": true, "Stat": true, "Path": false})",
                    [] {
                        IntroCardsSeen seen = IntroCardsSeen::Load();
                        seen.See(PathQuestionCfg::kKind);
                        seen.Save();
                    },
                    R"({"FirstStart": "yes", "Stat": 1})", ""),
        ObjectEntry("RunInProgress",
                    R"({"Version": 1, "Running": true, "Level": 7, "Sorce": 120, "RevivedTimes": 1, "StartLevel": 1})",
                    [] {
                        auto run = RunInProgress::Stored();
                        RunInProgress next = run ? *run : RunInProgress{};
                        next.Level += 1;
                        next.Save();
                    },
                    R"({"Running": "yes", "Level": 7, "Sorce": 120, "RevivedTimes": 1, "StartLevel": 1})",
                    R"({"Running": true, "Level": 0, "Sorce": 120, "RevivedTimes": 1, "StartLevel": 1})"),
        HistoryEntry(),
    };
}

struct Damage {
    const char* name;
    Outcome outcome;
    // The damaged text for `e`, or none when the entry cannot have this damage.
    std::function<std::optional<std::string>(const Entry& e)> text;
    bool unreadable = false;
    // What a Kept entry still holds afterwards, blanks left out.
    const char* kept = "";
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
         [](const Entry& e) { return O(e.with("\"Pad\": \"" + std::string(70000, 'x') + "\"")); }},
        {"WrongTypedMember", Outcome::KeptAside, [](const Entry& e) { return O(e.wrongTyped); }, false,
         "\"Level\":\"3\""},
        {"NumberOutOfRange", Outcome::KeptAside,
         [](const Entry& e) { return e.outOfRange.empty() ? std::nullopt : O(e.outOfRange); }, false,
         "\"Sorce\":99999999999"},
        {"UnknownMember", Outcome::Kept, [](const Entry& e) { return O(e.with("\"Hint\": 1")); }, false,
         "\"Hint\":1"},
        {"NewerVersion", Outcome::Kept, [](const Entry& e) { return O(e.newer("\"Hint\": 1")); }, false,
         "\"Version\":9"},
        {"NewerVersionWithMembersItCannotRead", Outcome::Untouched,
         [](const Entry& e) {
             std::string t = e.wrongTyped;
             if (t.front() == '{') return O(t.insert(1, "\"Version\": 9, "));
             return O(e.newer(R"("Level":"3")"));
         },
         false, "\"Version\":9"},
    };
}

std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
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
    Damage damage = Damages()[static_cast<size_t>(std::get<1>(GetParam()))];
    if (auto it = damaged.outcomes.find(damage.name); it != damaged.outcomes.end()) damage.outcome = it->second;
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
        case Outcome::Kept:
            EXPECT_TRUE(copies.empty());
            EXPECT_NE(WithoutBlanks(after).find(damage.kept), std::string::npos) << after;
            EXPECT_NE(after, *text);  // and saved anew
            EXPECT_EQ(run.store.Problem(), RecordProblem::None);
            break;
    }
    // Said once, however often the entry is loaded.
    int lines = 0;
    for (const auto& line : log.Lines())
        lines += line.rfind(std::string(damaged.key) + ": ", 0) == 0 &&
                 (line.find("is damaged") != std::string::npos || line.find("left untouched") != std::string::npos);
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
