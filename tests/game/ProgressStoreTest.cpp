// Progress that cannot be read or written: a record that is there but cannot be
// read is never written over, whatever the player does, and the player is told
// once in the log and on the menu; a failed save is said once too.
#include "MenuResultFixture.h"
#include "screens/ResultLosePanel.h"

using menu_result::MenuResultFixture;

namespace {
struct ProgressStoreTest : MenuResultFixture {
    MemoryKeyValueStore& Memory() { return dynamic_cast<MemoryKeyValueStore&>(KeyValueStore::Main()); }
    int LinesWith(std::string_view part) const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.find(part) != std::string::npos;
        return n;
    }
    // Starts from the menu, wins a level, loses the next and goes back to the menu:
    // every save the game makes on the way.
    void PlayAWinAndALoss() {
        Tap("StartBtn");
        PlayToQuestion();
        gm->ChangeState(EGameState::Win);
        PlayToQuestion();
        gm->ChangeState(EGameState::MaybeLose);
        harness.StepFrame();
        harness.StepSeconds(ResultLosePanel::kIgnoreInputSeconds);  // until the loss screen takes taps
        Tap("BackMenuBtn");
        harness.StepFrame();
    }
};

struct KeptRecord {
    const char* name;
    const char* stored;
    bool unreadable;       // the entry cannot be read at all
    bool keepAsideFails;   // writes fail while the record is loaded
};

struct KeptRecordTest : ProgressStoreTest, ::testing::WithParamInterface<KeptRecord> {};
}  // namespace

TEST_P(KeptRecordTest, IsNeverWrittenOverAndThePlayerIsToldOnce) {
    const KeptRecord& c = GetParam();
    Memory().SetString("GameData", c.stored);
    if (c.unreadable) Memory().MarkUnreadable("GameData");
    Memory().FailWrites(c.keepAsideFails);
    Boot(Levels(5));
    Memory().FailWrites(false);
    harness.StepFrame();
    EXPECT_EQ(TextOf("StoreNoticeText"), "存档无法读取，本次进度不会保存");
    PlayAWinAndALoss();
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(TextOf("StoreNoticeText"), "存档无法读取，本次进度不会保存");
    EXPECT_EQ(LinesWith("progress is not saved"), 1);
    EXPECT_FALSE(KeyValueStore::Main().HasKey("GameData.bad"));
    if (c.unreadable) {
        EXPECT_EQ(KeyValueStore::Main().Read("GameData").status, KeyValueStore::ReadStatus::Unreadable);
    }
    Memory().RemoveUnreadableMark("GameData");
    EXPECT_EQ(KeyValueStore::Main().GetString("GameData"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptRecordTest,
                         ::testing::Values(KeptRecord{"Unreadable", R"({"CurLevel": 4, "MaxSorce": 30})", true, false},
                                           KeptRecord{"NotARecordAndNoRoomToKeepIt", "{ not json", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressStoreTest, AFailedSaveIsSaidOnceAndTheNextGoodSaveClearsIt) {
    Boot(Levels(5));
    harness.StepFrame();
    EXPECT_FALSE(Find("StoreNoticeText"));
    Memory().FailWrites(true);
    PlayAWinAndALoss();
    EXPECT_EQ(TextOf("StoreNoticeText"), "进度保存失败");
    EXPECT_EQ(LinesWith("Save GameData Fail"), 1);
    Memory().FailWrites(false);
    EXPECT_TRUE(gm->Save());
    EXPECT_TRUE(gm->StoreNotice().empty());
    EXPECT_TRUE(KeyValueStore::Main().HasKey("GameData"));
}

TEST_F(ProgressStoreTest, ADamagedRecordIsKeptAsideTheGameSavesAnewAndThePlayerIsTold) {
    const std::string stored = R"({"CurLevel": 41, "MaxPassedLevel": 40, "MaxSorce": 1200.0})";
    Memory().SetString("GameData", stored);
    Boot(Levels(5));
    harness.StepFrame();
    EXPECT_EQ(TextOf("StoreNoticeText"), "存档有损坏，已另存备份");
    EXPECT_EQ(gm->Record().MaxPassedLevel, 40);  // what could be read is kept
    PlayAWinAndALoss();
    const auto copies = KeyValueStore::Main().Keys("GameData.bad.");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(KeyValueStore::Main().GetString(copies[0]), stored);
    EXPECT_NE(KeyValueStore::Main().GetString("GameData"), stored);
    EXPECT_EQ(LinesWith("is damaged"), 1);
}

TEST_F(ProgressStoreTest, WhileAnotherGameHoldsTheFolderNothingIsSavedAndThePlayerIsTold) {
    const std::string stored = GameDataJson::Serialize({.CurLevel = 3, .MaxPassedLevel = 3, .MaxSorce = 40});
    Memory().SetString("GameData", stored);
    Memory().SetHeldElsewhere(true);
    Boot(Levels(5));
    harness.StepFrame();
    EXPECT_EQ(TextOf("StoreNoticeText"), "另一个游戏正在使用存档，本次进度不会保存");
    EXPECT_EQ(gm->Record().MaxSorce, 40);  // the progress shows, and is played on
    PlayAWinAndALoss();
    EXPECT_EQ(TextOf("StoreNoticeText"), "另一个游戏正在使用存档，本次进度不会保存");
    EXPECT_EQ(LinesWith("Save GameData Fail"), 0);  // not a failure of this game's saves
    Memory().SetHeldElsewhere(false);
    EXPECT_EQ(KeyValueStore::Main().GetString("GameData"), stored);
}
