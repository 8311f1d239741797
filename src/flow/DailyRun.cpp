// The daily parade's marks and share text.
#include "flow/DailyRun.h"

#include <fmt/format.h>

std::string DailyRun::Marks(int won) {
    std::string marks;
    for (int i = 0; i < DailyParade::kLevels; ++i) marks += i < won ? "✔" : "✘";
    return marks;
}

std::string DailyRun::ShareText(CivilDate date, int32_t sorce, int won) {
    return fmt::format("记忆大游行 每日挑战 {0}\n得分 {1}  {2}/{3}\n{4}", date.ToString(), sorce, won,
                       DailyParade::kLevels, Marks(won));
}
