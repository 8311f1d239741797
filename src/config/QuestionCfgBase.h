// The authored configuration of one question kind that levels may ask: its
// weight in a level's draw, and the kind's score, title and description. One
// configuration may be shared by several levels; its score is always computed
// against the level that asks. Each kind derives from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/KindId.h"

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
};

using QuestionCfgPtr = std::shared_ptr<QuestionCfgBase>;
