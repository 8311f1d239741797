// The rules computed from a level's question list.
#include "config/LevelCfg.h"

#include <cmath>
#include <limits>


namespace {
// Nearest integer, halves to even, saturated to the 32-bit range.
int32_t RoundHalfToEven(float value) {
    if (std::isnan(value)) return 0;
    const double v = value;
    double whole = std::floor(v);
    const double fraction = v - whole;
    // floor rounds down for negative values too, so the fraction is always from 0 up to 1. A half
    // goes up only from an odd floor: 7.5 gives 8, 6.5 stays 6, and -2.5 has floor -3 and gives
    // -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Clamped before the cast, because converting a double outside the int32_t range is undefined.
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}
}  // namespace

int32_t LevelCfg::GetSorce() const {
    float sum = 0.0f;
    for (const auto& cfg : QuestionCfgList)
        if (cfg) sum += cfg->GetSorce(*this);
    return RoundHalfToEven(sum);
}

int32_t LevelCfg::GetFoodTypeCount() const {
    for (const auto& cfg : QuestionCfgList) {
        // The first food-placing kind decides, even when it places 0; later ones are not added.
        if (cfg && cfg->Kind().Info().PlacesFood) return cfg->FoodPlaced();
    }
    return 0;
}

bool LevelCfg::IsWithFood() const {
    for (const auto& cfg : QuestionCfgList) {
        if (cfg && cfg->Kind().Info().AnimalsStartWithFood) return true;
    }
    return false;
}
