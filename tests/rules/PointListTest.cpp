// A level's point names read back exactly as written, whether they are the
// map's own names kept in place or anything else a content file holds.
#include <gtest/gtest.h>

#include "config/PointList.h"

TEST(PointList, EveryListReadsBackAsWritten) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"top_1", "top_2", "top_3"},
        {"bottom_3", "mid_1", "top_2", "bottom_3"},
        // Seven of the map's names fit in place; the eighth spills.
        {"mid_1", "mid_2", "mid_3", "mid_1", "mid_2", "mid_3", "mid_1"},
        {"mid_1", "mid_2", "mid_3", "mid_1", "mid_2", "mid_3", "mid_1", "top_1"},
        // Names the map lacks, before, among and after its own.
        {"top_9", "top_1"},
        {"top_1", "", "top\x1b[2J", "bottom_1"},
        {"顶点", "top_1 ", "Top_1"},
    };
    for (const auto& names : cases) {
        PointList built;  // one name at a time
        for (const auto& name : names) built.push_back(name);
        const PointList converted(names);
        const PointList copied = built;
        for (const PointList* list : {static_cast<const PointList*>(&built), &converted, &copied}) {
            EXPECT_EQ(list->size(), names.size());
            EXPECT_EQ(list->empty(), names.empty());
            EXPECT_EQ(list->Names(), names);
            EXPECT_TRUE(*list == names);
        }
        PointList longer = built;
        longer.push_back("top_1");
        EXPECT_FALSE(longer == built);
        longer.clear();
        EXPECT_TRUE(longer.empty());
        longer.push_back("mid_2");
        EXPECT_EQ(longer.Names(), std::vector<std::string>{"mid_2"});
    }
}

TEST(PointList, ACopyOwnsItsNames) {
    PointList original{"top_9", "top_1"};
    const PointList copy = original;
    original.clear();
    original.push_back("mid_1");
    EXPECT_EQ(copy.Names(), (std::vector<std::string>{"top_9", "top_1"}));
    EXPECT_EQ(original.Names(), std::vector<std::string>{"mid_1"});
}
