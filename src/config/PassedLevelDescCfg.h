// One milestone band of levels [MinLevel, MaxLevel) with its display text, and
// whether a run may start from its first level once that level has been passed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class PassedLevelDescCfg {
public:
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;  // exclusive
    std::string Desc;
    bool IsStartLevel = false;
    bool IsNotice = true;
};

using PassedLevelDescCfgPtr = std::shared_ptr<PassedLevelDescCfg>;
