// Lookups over the milestone bands.
#include "config/PassedLevelDescData.h"

// Both lookups walk the whole list in order and skip null entries; the first stops at its first
// match, the second lets later matches replace earlier ones.
std::string PassedLevelDescData::GetDesc(int32_t level) const {
    for (const auto& band : PassedLevelDescCfgList)
        if (band && band->MinLevel <= level && level < band->MaxLevel) return band->Desc;
    return {};
}

PassedLevelDescCfgPtr PassedLevelDescData::GetMaxPassedLevelDescCfg(int32_t level) const {
    PassedLevelDescCfgPtr found;
    // MaxLevel plays no part here: a qualifying band [10, 20) is still the answer for level 35
    // when no later band qualifies.
    for (const auto& band : PassedLevelDescCfgList)
        if (band && band->MinLevel <= level && band->IsStartLevel && band->IsNotice) found = band;
    return found;
}
