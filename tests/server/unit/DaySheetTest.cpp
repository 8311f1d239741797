// A day's answer sheet, played through the real game: it follows the day's
// parade, gives the same answers every time it is played, and differs from day
// to day.
#include <gtest/gtest.h>

#include "config/ContentHash.h"
#include "content/ContentLoader.h"
#include "flow/DailyParade.h"
#include "platform/core/AssetPaths.h"
#include "server/DaySheet.h"

namespace {
// Checks a day's answer sheet against the shipped content, and the hash of that content. Shipped()
// sets the asset root before it loads, because the default content folder is looked up after that.
// Each sheet is compared with the parade drawn for the same date, with a second play of the same
// date and with the sheet of another day.
GameContent Shipped() {
    const char* source = std::getenv("MP_SOURCE_DIR");
    AssetPaths::SetRoot(std::string(source ? source : ".") + "/assets");
    return ContentLoader::Load(ContentLoader::DefaultDir());
}
}  // namespace

TEST(DaySheet, FollowsTheDaysParadeAndIsTheSameEveryTime) {
    const GameContent content = Shipped();
    LevelListData joined;
    // DailyParade::For takes a single list, so all level lists are joined in their own order.
    for (const auto& list : content.LevelLists) joined.List.insert(joined.List.end(), list->List.begin(), list->List.end());
    for (const char* text : {"2026-12-23", "2026-12-24", "2027-02-28"}) {
        const CivilDate day = *CivilDate::Parse(text);
        std::string error;
        const auto a = DaySheet::Play(day, content, error);
        ASSERT_TRUE(a) << error;
        const auto b = DaySheet::Play(day, content, error);
        ASSERT_TRUE(b) << error;
        const auto parade = DailyParade::For(day, joined);
        ASSERT_TRUE(parade);
        // An assertion, because the loop indexes the parade's kinds and configs by the sheet's
        // levels.
        ASSERT_EQ(a->Levels.size(), parade->Kinds.size()) << text;
        for (size_t i = 0; i < a->Levels.size(); ++i) {
            const LevelSheet& level = a->Levels[i];
            EXPECT_EQ(level.Kind, parade->Kinds[i]) << text << " level " << i;
            EXPECT_EQ(level.Sorce, parade->Cfgs[i]->GetSorce()) << text << " level " << i;
            EXPECT_GT(level.CountdownSeconds, 0);
            // Equal answers from two separate plays show that nothing random is left outside the
            // date and the content.
            EXPECT_EQ(level.Right, b->Levels[i].Right) << text << " level " << i;
            EXPECT_FALSE(level.Right.is_null());
        }
    }
    std::string error;
    const auto x = DaySheet::Play(*CivilDate::Parse("2026-12-23"), content, error);
    const auto y = DaySheet::Play(*CivilDate::Parse("2026-12-24"), content, error);
    bool differs = false;
    // One differing level is enough; single levels may well agree between two days.
    for (size_t i = 0; i < x->Levels.size(); ++i) differs = differs || x->Levels[i].Right != y->Levels[i].Right;
    EXPECT_TRUE(differs) << "two days, two sets of answers";
}

TEST(ContentHash, NamesTheBytesOfTheContent) {
    const char* source = std::getenv("MP_SOURCE_DIR");
    const std::string dir = std::string(source ? source : ".") + "/assets/content";
    const std::string hash = ContentHash::Of(dir);
    EXPECT_EQ(hash.size(), 16u);
    EXPECT_EQ(hash, ContentHash::Of(dir));
    // A folder that doesn't exist gives an empty string instead of a hash, so callers can tell the
    // two apart by length.
    EXPECT_EQ(ContentHash::Of(dir + "/no-such-folder"), "");
}
