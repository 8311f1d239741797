// The daily parade: the day's levels from the date alone (a fixed rule, the
// same with every compiler: checked against known values), different days
// giving different parades across at least three kinds, and a daily run in the
// real game that ends on its result screen without a revive, shares its text,
// keeps the day's best and leaves the progress record as it was.
#include <set>

#include "KindIds.h"
#include "MainSceneFixture.h"
#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "config/StatQuestionCfg.h"
#include "config/StatStartWithFoodQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "flow/DailyBest.h"
#include "flow/DailyParade.h"
#include "flow/GameDataJson.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "screens/DailyResultPanel.h"

namespace {

// Makes a default question config for one of the five kinds used here. Another kind gives null,
// which Levels would put into the list unchecked, so a new kind in the tables below needs a line
// here first.
QuestionCfgPtr Cfg(KindId kind) {
    if (kind == K::Stat) return std::make_shared<StatQuestionCfg>();
    if (kind == K::StatStartWithFood) return std::make_shared<StatStartWithFoodQuestionCfg>();
    if (kind == K::Sequence) return std::make_shared<SequenceQuestionCfg>();
    if (kind == K::Path) return std::make_shared<PathQuestionCfg>();
    if (kind == K::WhoGetFood) return std::make_shared<WhoGetFoodQuestionCfg>();
    return nullptr;
}

// Makes one level per inner list, offering the kinds named there and leaving its other settings at
// their defaults. A level's number is its place in the outer list counted from 1, the way
// DailyParade::Levels numbers them.
LevelListData Levels(const std::vector<std::vector<KindId>>& kinds) {
    LevelListData list;
    for (const auto& level : kinds) {
        auto cfg = std::make_shared<LevelCfg>();
        for (KindId k : level) cfg->QuestionCfgList.push_back(Cfg(k));
        list.List.push_back(cfg);
    }
    return list;
}

// All five kinds are on offer, but StatStartWithFood stands in level 2 alone. A parade of five
// different kinds drawn from this list therefore has to include level 2 and ask that kind there,
// not Stat.
const LevelListData kEight = Levels({{K::Stat},
                                     {K::Stat, K::StatStartWithFood},
                                     {K::Sequence},
                                     {K::Path},
                                     {K::WhoGetFood},
                                     {K::Path, K::Stat},
                                     {K::Sequence},
                                     {K::WhoGetFood}});

// Fifteen levels, three to a kind, some asking two kinds.
const LevelListData kFifteen = Levels({{K::Stat}, {K::StatStartWithFood}, {K::Sequence}, {K::Path}, {K::WhoGetFood},
                                       {K::Stat, K::Path}, {K::StatStartWithFood}, {K::Sequence, K::WhoGetFood},
                                       {K::Path}, {K::WhoGetFood}, {K::Stat}, {K::StatStartWithFood, K::Stat},
                                       {K::Sequence}, {K::Path, K::Sequence}, {K::WhoGetFood}});

// The set drops repeats, so its size is the number of different kinds in the parade.
std::set<KindId> KindsOf(const DailyParade& p) { return {p.Kinds.begin(), p.Kinds.end()}; }
}  // namespace

// Guards the rule itself: a change to how days are turned into seeds, levels or kinds shows up
// here, and so does an edit of kFifteen, since the picks depend on the list too. Levels and kinds
// go together by index: on 2026-12-23 the fourth pick is level 14, which offers Path and Sequence,
// and the parade asks Sequence.
TEST(DailyParade, TheRuleGivesKnownParadesForKnownDays) {
    struct Case {
        CivilDate date;
        uint64_t seed;
        std::vector<int32_t> levels;
        std::vector<KindId> kinds;
    };
    // Integer arithmetic only: these hold for every compiler the game is built with.
    const Case cases[] = {
        {{2026, 12, 23},
         18418469448859464293ull,
         {2, 9, 11, 14, 15},
         {K::StatStartWithFood, K::Path, K::Stat, K::Sequence, K::WhoGetFood}},
        {{2026, 12, 24},
         18418461752278066816ull,
         {1, 7, 8, 13, 14},
         {K::Stat, K::StatStartWithFood, K::WhoGetFood, K::Sequence, K::Path}},
        {{2027, 2, 28},
         9858805761672355080ull,
         {5, 6, 8, 9, 12},
         {K::WhoGetFood, K::Stat, K::Sequence, K::Path, K::StatStartWithFood}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        const auto p = DailyParade::For(c.date, kFifteen);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Seed, c.seed);
        // The seed depends on the date alone, so it can be had without a level list and has to
        // agree with the one the parade carries.
        EXPECT_EQ(DailyParade::SeedOf(c.date), c.seed);
        EXPECT_EQ(p->Levels, c.levels);
        EXPECT_EQ(p->Kinds, c.kinds);
        EXPECT_EQ(p->Date, c.date);
    }
}

TEST(DailyParade, EachPickAsksOnlyItsKindAndTheLevelsRunInListOrder) {
    // Sixty days in a row, from 1 November to 30 December, so the rule is also tried across the
    // end of a month.
    for (int d = 0; d < 60; ++d) {
        const CivilDate day = CivilDate{2026, 11, 1}.AddDays(d);
        SCOPED_TRACE(day.ToString());
        const auto p = DailyParade::For(day, kEight);
        ASSERT_TRUE(p);
        ASSERT_EQ(p->Levels.size(), 5u);
        EXPECT_TRUE(std::is_sorted(p->Levels.begin(), p->Levels.end()));
        EXPECT_EQ(KindsOf(*p).size(), 5u);  // five kinds offered: one level each
        for (size_t i = 0; i < 5; ++i) {
            ASSERT_EQ(p->Cfgs[i]->QuestionCfgList.size(), 1u);
            EXPECT_EQ(p->Cfgs[i]->QuestionCfgList[0]->Kind(), p->Kinds[i]);
            // The original level offered that kind, and is left as authored.
            const auto& original = kEight.List[static_cast<size_t>(p->Levels[i] - 1)];
            // Compares pointers: the parade has a config of its own, cut down to one kind. Cutting
            // down the shared object instead would take the other kinds away from the main game's
            // level.
            EXPECT_NE(original, p->Cfgs[i]);
            EXPECT_TRUE(std::any_of(original->QuestionCfgList.begin(), original->QuestionCfgList.end(),
                                    [&](const QuestionCfgPtr& q) { return q->Kind() == p->Kinds[i]; }));
        }
    }
}

TEST(DailyParade, TheSameDayGivesTheSameParadeAndOtherDaysOthers) {
    const GameContent content = ContentLoader::Load(ContentLoader::DefaultDir());
    ASSERT_TRUE(content.Errors.empty());
    LevelListData shipped;
    // Joins all the level lists of the shipped content into one, as the parade is drawn from a
    // single list with one numbering.
    for (const auto& l : content.LevelLists) shipped.List.insert(shipped.List.end(), l->List.begin(), l->List.end());
    std::set<std::vector<int32_t>> seen;
    const int days = 100;
    for (int d = 0; d < days; ++d) {
        const CivilDate day = CivilDate{2026, 12, 1}.AddDays(d);
        const auto a = DailyParade::For(day, shipped);
        // A second call with the same day and list must match the first, which would fail if the
        // rule drew on state left by an earlier call.
        const auto b = DailyParade::For(day, shipped);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->Levels, b->Levels);
        EXPECT_EQ(a->Kinds, b->Kinds);
        EXPECT_EQ(a->Seed, b->Seed);
        EXPECT_GE(KindsOf(*a).size(), static_cast<size_t>(DailyParade::kMinKinds));
        seen.insert(a->Levels);
    }
    // At least 90 of the 100 days must differ in their levels. Chance repeats are allowed, and two
    // days with the same levels count as one even if their kinds differ.
    EXPECT_GE(seen.size(), static_cast<size_t>(days * 9 / 10));
}

TEST(DailyParade, ContentWithFewerThanThreeKindsHasNone) {
    // The number of different kinds decides, not the number of levels: three levels are given
    // here, but they offer just Stat and Path.
    EXPECT_FALSE(DailyParade::For({2026, 12, 23}, Levels({{K::Stat}, {K::Path}, {K::Stat, K::Path}})));
    EXPECT_FALSE(DailyParade::For({2026, 12, 23}, Levels({})));
    const auto three = DailyParade::For({2026, 12, 23}, Levels({{K::Stat}, {K::Path}, {K::Sequence}}));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->Levels.size(), 5u);  // levels come round again when there are fewer than five
    EXPECT_EQ(KindsOf(*three).size(), 3u);
}

namespace {
// Starts the real game on a known day with a stored progress record. The record's values are well
// away from a fresh start, so a daily run that wrote into it, or a return to the wrong record,
// would show.
struct DailyRunTest : MainSceneFixture {
    std::string copied;
    Clipboard::Writer previousClipboard;
    const Model::GameData kProgress{.CurLevel = 9, .MaxPassedLevel = 12, .CurSorce = 70, .MaxSorce = 120,
                                    .RevivedTimes = 0, .StartLevel = 7, .NoticedMaxLevel = 7};

    // Both must be in place before a test calls Launch, since the game reads its progress from the
    // store as it starts.
    void SetUp() override {
        CivilDate::SetToday(CivilDate{2026, 12, 23});
        KeyValueStore::Main().SetString("GameData", GameDataJson::Serialize(kProgress));
    }
    // Undoes what is shared by the whole process. A clipboard writer installed by a test may hold
    // `this`, and left in place it would write into a fixture that no longer exists.
    void TearDown() override {
        CivilDate::SetToday(std::nullopt);
        Clipboard::Install(std::move(previousClipboard));
    }
    // From the menu's button to the daily result, letting every question time out.
    void PlayDailyAndLose() {
        Tap("DailyBtn");
        ASSERT_TRUE(Manager()->InDaily());
        // Nobody taps an answer, so the questions run out one after another until the result
        // screen is on top. The step limit turns a run that hangs into a failure.
        ASSERT_TRUE(harness->StepUntil([&] { return Top() == "DailyResultPanel"; }, 60 * 120));
    }
};
}  // namespace

TEST_F(DailyRunTest, ALossEndsItOnItsResultWithoutTouchingTheProgressRecord) {
    // Stands in for the system clipboard: it keeps the text for the check below, and returning
    // true reports the copy as done, which decides the hint the screen shows.
    previousClipboard = Clipboard::Install([this](const std::string& text) {
        copied = text;
        return true;
    });
    Launch();
    // Read after Launch, so that a write made while starting is not taken for one made by the
    // daily run.
    const std::string stored = KeyValueStore::Main().GetString("GameData");
    EXPECT_EQ(TextOf("DailyBestText"), "今天还没玩");
    PlayDailyAndLose();
    EXPECT_EQ(Manager()->GetState(), EGameState::MaybeLose);
    EXPECT_EQ(Find("ResultLosePanel"), nullptr);  // no revive, no replay
    EXPECT_EQ(Find("ReviveBtn"), nullptr);
    // The copied text and the one on screen differ in their marks: ✘ goes to the clipboard, × is
    // drawn by the screen. The rest is the same, so an edit of the wording has to be made in both
    // strings here.
    const std::string share = "记忆大游行 每日挑战 2026-12-23\n得分 0  0/5\n✘✘✘✘✘";
    EXPECT_EQ(TextOf("ShareText"), "记忆大游行 每日挑战 2026-12-23\n得分 0  0/5\n×××××");
    EXPECT_EQ(copied, share);
    EXPECT_EQ(TextOf("CopyHintText"), "已复制到剪贴板，快去分享吧");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Find("Mark_" + std::to_string(i))->GetComponent<Image>()->sprite, "Textures/UI/Wrong");
    EXPECT_EQ(TextOf("TitleText"), "每日挑战 12月23日");
    EXPECT_EQ(KeyValueStore::Main().GetString("GameData"), stored);

    Tap("BackMenuBtn");
    harness->StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_FALSE(Manager()->InDaily());
    EXPECT_EQ(Manager()->Record(), kProgress);
    EXPECT_EQ(KeyValueStore::Main().GetString("GameData"), stored);
    // The engine's list is the main game's again and no longer the five levels of the parade.
    EXPECT_EQ(Manager()->GameEngine()->LevelCount(), content.LevelCount());
    // A score of 0 is still a result: the menu now shows it instead of the text for a day not yet
    // played. It comes from the DailyBest entry, which is stored apart from the progress record.
    EXPECT_EQ(TextOf("DailyBestText"), "今日成绩 0");
    const auto best = DailyBest::Of({2026, 12, 23});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->Marks, "✘✘✘✘✘");
}

TEST_F(DailyRunTest, ItPlaysTheParadesLevelsOnTheDaysSeedAndHandsTheMainGameBack) {
    Launch();
    // Taken before the daily run reseeds the generator, to be compared after the return to the
    // menu.
    const uint64_t mainSeed = Random::CurrentSeed();
    const GameEngine& engine = *Manager()->GameEngine();
    // A copy and not a reference, because the engine's current list is exchanged for the parade's
    // during the run.
    const std::vector<LevelCfgPtr> shipped = engine.LevelListData().List;
    Tap("DailyBtn");
    ASSERT_TRUE(Manager()->InDaily());
    const DailyParade parade = Manager()->Daily()->Parade();
    EXPECT_EQ(Random::CurrentSeed(), parade.Seed);
    // While the run lasts the engine plays the parade's own configs, and AuthoredLevels goes on
    // giving the shipped ones.
    EXPECT_EQ(engine.LevelListData().List, parade.Cfgs);
    EXPECT_EQ(engine.AuthoredLevels().List, shipped);
    // The run counts on a record of its own that starts at 0; the stored progress has 70.
    EXPECT_EQ(Manager()->Record().CurSorce, 0);
    for (int32_t place = 1; place <= DailyParade::kLevels; ++place)
        EXPECT_EQ(Manager()->Mode().ListLevel(place), parade.Levels[static_cast<size_t>(place - 1)]);
    ASSERT_TRUE(harness->StepUntil([&] { return Top() == "DailyResultPanel"; }, 60 * 120));
    EXPECT_TRUE(Manager()->Save());  // nothing is stored, and that is no failure

    Tap("BackMenuBtn");
    harness->StepFrame();
    EXPECT_EQ(Random::CurrentSeed(), mainSeed);
    EXPECT_EQ(engine.LevelListData().List, shipped);
    EXPECT_EQ(Manager()->Record(), kProgress);
}

// An empty writer means the platform has no clipboard. The run still reaches its result, and the
// hint offers a screenshot in place of saying that the text was copied.
TEST_F(DailyRunTest, WithoutAClipboardTheScreenSaysHowToShare) {
    previousClipboard = Clipboard::Install(nullptr);
    Launch();
    PlayDailyAndLose();
    EXPECT_EQ(TextOf("CopyHintText"), "这里无法复制，可以截图分享");
}

// One entry holds one day. Keep replaces it whatever the scores are, here 20 by 5, and Of gives
// nothing for a day other than the stored one, so keeping the next day's result makes the day
// before unreadable.
TEST(DailyBest, HoldsTheLastDayKeptAndReadsOnlyThatDay) {
    auto previous = KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    const CivilDate day{2026, 12, 23};
    EXPECT_TRUE(DailyBest::Keep({day, 20, "✔✔✘✘✘"}));
    // The run that counts writes as it goes, whatever it scores; the practice rule is the run's.
    EXPECT_TRUE(DailyBest::Keep({day, 5, "✔✘✘✘✘"}));
    EXPECT_EQ(DailyBest::Of(day), (DailyBest{day, 5, "✔✘✘✘✘"}));
    EXPECT_FALSE(DailyBest::Of(day.AddDays(1)));
    EXPECT_TRUE(DailyBest::Keep({day.AddDays(1), 3, "✘✘✘✘✘"}));  // a new day starts over
    EXPECT_FALSE(DailyBest::Of(day));
    // Text that cannot be parsed reads as no result, the same as a day without one.
    KeyValueStore::Main().SetString(DailyBest::kKey, "garbage");
    EXPECT_FALSE(DailyBest::Of(day));
    KeyValueStore::Install(std::move(previous));
}
