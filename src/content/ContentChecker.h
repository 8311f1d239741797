// The rules that authored content keeps and the rest of the game relies on,
// checked over loaded content: points that exist and lists that are not empty,
// 1 to 3 animal kinds, 1 to 100 animals, enough food points and at most three food kinds, order
// questions within the level's animals, at least one animal, a question with a
// positive weight, and milestone bands in ascending order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentError.h"
#include "config/GameContent.h"

class ContentChecker {
public:
    // A level's animals walk in one by one and stay on the map until the question:
    // far more than a player can count, and a bound on a play's length and memory.
    static constexpr int32_t kMaxTotalCount = 100;

    // One error per broken rule, levels in sequence order.
    static std::vector<ContentError> Check(const GameContent& content);
    // Loads `dir` into `content` and returns the load problems followed by the broken rules.
    static std::vector<ContentError> CheckFolder(const std::string& dir, GameContent& content);

private:
    static void CheckLevel(const GameContent& content, const GameContent::LevelSource& source,
                           std::vector<ContentError>& errors);
    static void CheckQuestions(const GameContent& content, std::vector<ContentError>& errors);
    static void CheckMilestones(const GameContent& content, std::vector<ContentError>& errors);
};
