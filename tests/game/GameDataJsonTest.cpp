// The stored form of the progress record, exactly, and forgiving reads.
#include <gtest/gtest.h>

#include "flow/GameDataJson.h"

// The text is compared whole, so member order, the two-space indent and the missing final line
// break are all part of the stored form.
TEST(GameDataJson, ANewRecordSerialisesToTheSevenMembersInOrder) {
    EXPECT_EQ(GameDataJson::Serialize(Model::GameData{}),
              "{\n"
              "  \"CurLevel\": 1,\n"
              "  \"MaxPassedLevel\": 0,\n"
              "  \"CurSorce\": 0,\n"
              "  \"MaxSorce\": 0,\n"
              "  \"RevivedTimes\": 0,\n"
              "  \"StartLevel\": 1,\n"
              "  \"NoticedMaxLevel\": 0\n"
              "}");
}

TEST(GameDataJson, RoundTripsEveryMember) {
    // The seven values differ from each other and from the defaults, so a swapped or dropped
    // member shows up.
    Model::GameData d{12, 15, 230, 480, 1, 11, 10};
    EXPECT_EQ(GameDataJson::Parse(GameDataJson::Serialize(d)), d);
}

TEST(GameDataJson, AbsentMembersKeepDefaultsAndExtraMembersAreIgnored) {
    auto d = GameDataJson::Parse(R"({"CurLevel": 4, "Extra": "x", "MaxSorce": 90})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->CurLevel, 4);
    EXPECT_EQ(d->MaxSorce, 90);
    EXPECT_EQ(d->StartLevel, 1);
}

TEST(GameDataJson, MembersOfTheWrongTypeKeepTheirDefaultAndAreNamed) {
    std::vector<std::string> skipped;
    // A string, a fraction and a number beyond 32 bits each leave only their own member at its
    // default; StartLevel after them is still read.
    auto d = GameDataJson::Parse(R"({"CurLevel": "7", "CurSorce": 3.5, "MaxSorce": 99999999999, "StartLevel": 3})",
                                 &skipped);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->CurLevel, 1);
    EXPECT_EQ(d->CurSorce, 0);
    EXPECT_EQ(d->MaxSorce, 0);
    EXPECT_EQ(d->StartLevel, 3);
    EXPECT_EQ(skipped, (std::vector<std::string>{"CurLevel", "CurSorce", "MaxSorce"}));
}

TEST(GameDataJson, TextThatIsNotAnObjectIsRefused) {
    // Some of these are valid JSON but no object; the unclosed object is refused whole and does
    // not yield its CurLevel.
    for (const char* text : {"", "not json", "[1, 2]", "42", "{\"CurLevel\": 3", "null"})
        EXPECT_FALSE(GameDataJson::Parse(text)) << text;
}

TEST(GameDataJson, DeeplyNestedTextIsRefusedWithoutWalkingIt) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(GameDataJson::Parse(deep));
    // Depth counts even inside a member that is otherwise ignored, while the few levels in the
    // last check pass.
    EXPECT_FALSE(GameDataJson::Parse(R"({"CurLevel": 3, "Extra": )" + deep + "}"));
    EXPECT_EQ(GameDataJson::Parse(R"({"CurLevel": 3, "Extra": [[{"a": [1]}]]})")->CurLevel, 3);
}

TEST(GameData, LevelFieldsBelowOneReadAsOne) {
    // The fields keep what they are given; only the getters raise it to 1.
    Model::GameData d;
    d.CurLevel = 0;
    d.StartLevel = -4;
    EXPECT_EQ(d.GetCurLevel(), 1);
    EXPECT_EQ(d.GetStartLevel(), 1);
}
