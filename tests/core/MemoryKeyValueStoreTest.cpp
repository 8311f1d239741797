// The in-memory store and the key rules every store shares through the base.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/MemoryKeyValueStore.h"

// Drives the in-memory store through writes, reads and deletes, then through its switches for an
// unreadable entry and for failing writes. Read tells a missing key from one that cannot be read,
// whereas GetString gives back just a value or the caller's fallback.
TEST(MemoryStore, KeepsValuesAndRefusesTheSameKeys) {
    MemoryKeyValueStore store;
    LogCapture log;
    EXPECT_TRUE(store.SetString("GameData", "{}"));
    EXPECT_EQ(store.GetString("GameData"), "{}");
    EXPECT_FALSE(store.SetString("a/b", "x"));
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_TRUE(store.DeleteKey("GameData"));
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_FALSE(store.DeleteKey("GameData"));
}

TEST(MemoryStore, TellsAbsentFromUnreadableAndReportsAFailedWrite) {
    using S = KeyValueStore::ReadStatus;
    MemoryKeyValueStore store;
    LogCapture log;
    EXPECT_EQ(store.Read("GameData").status, S::Absent);
    EXPECT_EQ(store.Read("bad/key").status, S::Unreadable);
    store.SetString("GameData", "old");
    // The entry still exists, but its value is withheld, so GetString falls back.
    store.MarkUnreadable("GameData");
    EXPECT_EQ(store.Read("GameData").status, S::Unreadable);
    EXPECT_EQ(store.GetString("GameData", "fallback"), "fallback");
    store.FailWrites(true);
    EXPECT_FALSE(store.SetString("Other", "x"));
    EXPECT_EQ(store.Read("Other").status, S::Absent);
    store.FailWrites(false);
    // A write that succeeds also lifts the unreadable mark, as the Found below shows.
    ASSERT_TRUE(store.SetString("GameData", "new"));
    auto read = store.Read("GameData");
    EXPECT_EQ(read.status, S::Found);
    EXPECT_EQ(read.value, "new");
}
