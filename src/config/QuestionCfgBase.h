// The authored configuration of one question kind that levels may ask: its
// weight in a level's draw, and the kind's score, title and description. One
// configuration may be shared by several levels; its score is always computed
// against the level that asks. Each kind derives from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kinds/KindId.h"

class LevelCfg;

class QuestionCfgBase {
public:
    virtual ~QuestionCfgBase() = default;

    int32_t Percent = 50;

    // The score of answering this kind in the level `cfg`: its TotalCount here.
    virtual float GetSorce(const LevelCfg& cfg) const;
    // Rich-text title of the kind.
    virtual std::string GetTitle() const;
    // One-line description of the kind.
    virtual std::string GetDesc() const;
    // The kind, which finds its row in QuestionKinds; empty for a configuration
    // of no known kind.
    virtual KindId Kind() const { return {}; }
    // How many food items, each of another food kind, a level listing it places
    // in every play when its kind places food (KindInfo::PlacesFood).
    virtual int32_t FoodPlaced() const { return 0; }
};

using QuestionCfgPtr = std::shared_ptr<QuestionCfgBase>;
