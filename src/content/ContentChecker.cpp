// Each broken rule becomes one line naming the file, the level and the field.
#include "content/ContentChecker.h"

#include <algorithm>
#include <fmt/format.h>

#include "content/ContentLoader.h"
#include "config/MapPointNames.h"
#include "content/QuestionKind.h"

namespace {

// Gathers broken rules into one flat list, never stopping at the first. Check passes the same
// vector through the questions, the levels and the milestones, so errors come out in that order,
// and CheckFolder puts the loader's own errors in front. Rules that belong to one question kind
// are not here but are called through that kind's row in QuestionKinds.
template <size_t N>
void CheckPoints(const std::string& file, const GameContent::LevelSource& s, const std::string& path, const char* field,
                 const PointList& names, const std::array<std::string_view, N>& known,
                 const char* what, std::vector<ContentError>& errors) {
    for (size_t i = 0; i < names.size(); ++i)
        if (!MapPointNames::Contains(known, names[i]))
            errors.push_back({file, s.Level, fmt::format("{}.{}[{}]", path, field, i),
                              fmt::format("\"{}\" is not {} ({}, {} or {})", names[i], what, known[0], known[1], known[2])});
}

}  // namespace

std::vector<ContentError> ContentChecker::Check(const GameContent& content) {
    std::vector<ContentError> errors;
    // Level 0 marks an error that belongs to no single level.
    if (content.Levels.empty()) errors.push_back({"content.json", 0, "LevelLists", "holds no level"});
    CheckQuestions(content, errors);
    for (const auto& source : content.Levels) CheckLevel(content, source, errors);
    CheckMilestones(content, errors);
    return errors;
}

std::vector<ContentError> ContentChecker::CheckFolder(const std::string& dir, GameContent& content) {
    // Check still runs after load errors, on whatever content the loader returned, so one pass
    // shows both sorts of problem.
    content = ContentLoader::Load(dir);
    std::vector<ContentError> errors = content.Errors;
    for (auto& e : Check(content)) errors.push_back(std::move(e));
    return errors;
}

void ContentChecker::CheckQuestions(const GameContent& content, std::vector<ContentError>& errors) {
    // Zero passes here, as such a question is merely never a positive weight; a level is reported
    // only if it has no other question above 0.
    for (const auto& [name, cfg] : content.Questions)
        if (cfg && cfg->Percent < 0)
            errors.push_back({content.QuestionsFile, 0, name + ".Percent", fmt::format("{} is below 0", cfg->Percent)});
}

void ContentChecker::CheckLevel(const GameContent& content, const GameContent::LevelSource& s,
                                std::vector<ContentError>& errors) {
    if (!s.Cfg) return;
    const LevelCfg& level = *s.Cfg;
    const std::string& file = content.FileOf(s);
    const std::string path = fmt::format("List[{}]", s.Entry);
    // Puts the level's path in front of the field. The same lambda goes to the kind's Check as its
    // ErrorFn, so "QuestionCfgList[2]" in entry 4 is reported as "List[4].QuestionCfgList[2]".
    auto error = [&](const std::string& field, std::string message) {
        errors.push_back({file, s.Level, path + "." + field, std::move(message)});
    };

    if (level.BeginPosList.empty()) error("BeginPosList", "is empty");
    if (level.EndPosList.empty()) error("EndPosList", "is empty");
    CheckPoints(file, s, path, "BeginPosList", level.BeginPosList, MapPointNames::Begin, "a start point", errors);
    CheckPoints(file, s, path, "EndPosList", level.EndPosList, MapPointNames::End, "an end point", errors);
    CheckPoints(file, s, path, "FoodPosList", level.FoodPosList, MapPointNames::Food, "a food point", errors);
    if (level.AnimalTypeCount < 1 || level.AnimalTypeCount > 3)
        error("AnimalTypeCount", fmt::format("{} is outside 1-3", level.AnimalTypeCount));
    if (level.TotalCount < 1) error("TotalCount", fmt::format("{} is below 1", level.TotalCount));
    if (level.TotalCount > kMaxTotalCount)
        error("TotalCount", fmt::format("{} is above {}", level.TotalCount, kMaxTotalCount));

    // Stays false for an empty list, for null entries only and for weights of 0 or less, so the
    // single test after the loop covers all of these.
    bool hasPositiveWeight = false;
    for (size_t i = 0; i < level.QuestionCfgList.size(); ++i) {
        const auto& cfg = level.QuestionCfgList[i];
        if (!cfg) continue;
        hasPositiveWeight = hasPositiveWeight || cfg->Percent > 0;
        // Of gives null for a configuration of no known kind, and a row's Check may itself be
        // null, so both are tested before the call.
        const QuestionKind* kind = QuestionKinds::Of(*cfg);
        if (kind && kind->Check) kind->Check(*cfg, content.NameOf(cfg), i, level, error);
    }
    const int32_t food = level.GetFoodTypeCount();
    // More than three food items is reported above; only three kinds can be placed.
    const int32_t placed = std::min(food, 3);
    // A level without food may leave FoodPosList empty. With a food count of 5 and two points,
    // placed is 3 and the message reads "has 2 points for 3 food items".
    if (placed > 0 && static_cast<int32_t>(level.FoodPosList.size()) < placed)
        error("FoodPosList", fmt::format("has {} points for {} food items", level.FoodPosList.size(), placed));
    if (!hasPositiveWeight) error("QuestionCfgList", "holds no question with a positive Percent");
}

void ContentChecker::CheckMilestones(const GameContent& content, std::vector<ContentError>& errors) {
    const auto& bands = content.PassedLevelDesc->PassedLevelDescCfgList;
    for (size_t i = 0; i < bands.size(); ++i) {
        const auto& band = *bands[i];
        const std::string path = fmt::format("PassedLevelDescCfgList[{}]", i);
        if (band.MinLevel < 1)
            errors.push_back({content.PassedLevelDescFile, 0, path + ".MinLevel", fmt::format("{} is below 1", band.MinLevel)});
        // MaxLevel is exclusive, so a band from 5 to 5 would hold no level and GetDesc could never
        // match it.
        if (band.MaxLevel <= band.MinLevel)
            errors.push_back({content.PassedLevelDescFile, 0, path + ".MaxLevel",
                              fmt::format("{} is not above MinLevel {}", band.MaxLevel, band.MinLevel)});
        // GetMaxPassedLevelDescCfg keeps the last match in list order, so a lower band placed
        // later would win over a higher one. Each band is compared only with the one before it:
        // starts of 1, 10, 5, 7 report the 5 alone, and equal starts pass.
        if (i > 0 && band.MinLevel < bands[i - 1]->MinLevel)
            errors.push_back({content.PassedLevelDescFile, 0, path + ".MinLevel",
                              fmt::format("{} comes after a band starting at {}: bands go in ascending order",
                                          band.MinLevel, bands[i - 1]->MinLevel)});
    }
}
