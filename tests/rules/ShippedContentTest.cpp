// The game's own content: it loads and keeps every rule, teaches and then mixes
// every question kind with a help text where each first appears, has
// Chinese milestone bands covering every level, and every level plays through
// to a question on the engine.
#include <gtest/gtest.h>

#include <set>

#include "content/ContentChecker.h"
#include "content/ContentLoader.h"
#include "config/PathQuestionCfg.h"
#include "content/QuestionKind.h"
#include "config/SequenceQuestionCfg.h"
#include "engine/DifficultyCurve.h"
#include "rules/EngineFixture.h"

namespace {
std::string KindOf(const QuestionCfgBase& cfg) {
    const QuestionKind* kind = QuestionKinds::Of(cfg);
    return kind ? std::string(kind->Id.CfgName()) : "?";
}

class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        errors = ContentChecker::CheckFolder(ContentLoader::DefaultDir(), content);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        ASSERT_TRUE(errors.empty());
    }
    GameContent content;
    std::vector<ContentError> errors;
};
}  // namespace

TEST_F(ShippedContent, TeachesEachKindWithAHelpTextThenMixesThemAll) {
    ASSERT_GE(content.LevelCount(), 30);
    std::set<std::string> seen;
    bool mixesAll = false;
    for (const auto& source : content.Levels) {
        std::set<std::string> kinds;
        for (const auto& cfg : source.Cfg->QuestionCfgList) kinds.insert(KindOf(*cfg));
        for (const auto& kind : kinds) {
            if (seen.insert(kind).second) {
                EXPECT_TRUE(source.Cfg->IsHelpStr) << "level " << source.Level << " brings in " << kind << " without help";
            }
        }
        mixesAll = mixesAll || kinds.size() == QuestionKinds::All().size();
    }
    std::set<std::string> all;
    for (const auto& kind : QuestionKinds::All()) all.insert(std::string(kind.Id.CfgName()));
    EXPECT_EQ(seen, all);
    EXPECT_TRUE(mixesAll);
    // Harder as it goes: the last level shows more animals than the first.
    EXPECT_GT(content.Levels.back().Cfg->TotalCount, content.Levels.front().Cfg->TotalCount);
}

TEST_F(ShippedContent, AsksNoMoreThanAPersonCanHoldAndClimbsAStepAtATime) {
    const auto levels = DifficultyCurve::Measure(content);
    ASSERT_EQ(levels.size(), static_cast<size_t>(content.LevelCount()));
    for (const auto& w : DifficultyCurve::Warnings(levels)) ADD_FAILURE() << w.ToString();
    // It climbs from one thing to hold to the bound, and the parade grows busier.
    EXPECT_EQ(levels.front().Load.Items, 1);
    EXPECT_EQ(levels.back().Load.Items, MemoryLoad::kHoldable);
    EXPECT_GT(levels.back().Load.Walking, levels.front().Load.Walking);
}

TEST_F(ShippedContent, FitsTheAnswerScreens) {
    for (const auto& source : content.Levels) {
        const LevelCfg& level = *source.Cfg;
        for (const auto& cfg : level.QuestionCfgList) {
            if (auto* seq = dynamic_cast<const SequenceQuestionCfg*>(cfg.get())) {
                EXPECT_LE(seq->SequenceAnimalCnt, 5) << "level " << source.Level;
            }
            // The route answer needs a route nobody walked for its wrong options.
            if (dynamic_cast<const PathQuestionCfg*>(cfg.get())) {
                EXPECT_TRUE(level.BeginPosList.size() * level.EndPosList.size() < 9 || level.TotalCount < 9)
                    << "level " << source.Level;
            }
        }
    }
}

TEST_F(ShippedContent, MilestoneBandsCoverEveryLevelInChinese) {
    const auto& bands = content.PassedLevelDesc->PassedLevelDescCfgList;
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.front()->MinLevel, 1);
    EXPECT_EQ(bands.back()->MaxLevel, content.LevelCount() + 1);
    for (size_t i = 0; i < bands.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(bands[i]->MinLevel, bands[i - 1]->MaxLevel);
        }
        EXPECT_TRUE(bands[i]->IsStartLevel);
        bool nonAscii = false;
        for (unsigned char ch : bands[i]->Desc) nonAscii = nonAscii || ch >= 0x80;
        EXPECT_TRUE(nonAscii) << bands[i]->Desc;
    }
    for (int level = 1; level <= content.LevelCount(); ++level)
        EXPECT_FALSE(content.PassedLevelDesc->GetDesc(level).empty()) << level;
}

class ShippedLevels : public rules_test::EngineTest {};

TEST_F(ShippedLevels, EveryLevelPlaysThroughToAQuestion) {
    GameContent content = ContentLoader::Load(ContentLoader::DefaultDir());
    ASSERT_TRUE(content.Errors.empty());
    rules_test::RandomScope random(std::make_unique<SeededRandom>(2026));
    engine->SetLevelLists(content.LevelLists);
    for (int level = 1; level <= engine->LevelCount(); ++level) {
        host.curLevel = level;
        host.requests = 0;
        engine->Launch();
        ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 60 * 60)) << "level " << level;
        engine->CreateQuestion();
        EXPECT_NE(engine->GameQuestion, nullptr) << "level " << level;
        EXPECT_EQ(static_cast<int32_t>(engine->AnimalList().size()), engine->LevelCfg->TotalCount) << level;
        EXPECT_EQ(static_cast<int32_t>(engine->FoodList().size()), engine->LevelCfg->GetFoodTypeCount()) << level;
    }
    host.curLevel = engine->LevelCount() + 1;
    EXPECT_TRUE(engine->IsMaxLevel());
}
