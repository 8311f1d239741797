// Progress that cannot be read or written: a record that is there but cannot be
// read is never written over, whatever the player does, and the player is told
// once in the log and on the menu; a failed save is said once too.
#include "MenuResultFixture.h"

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
