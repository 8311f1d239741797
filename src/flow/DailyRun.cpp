// The daily parade's record, its end, its marks and share text.
#include "flow/DailyRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "flow/DailyBest.h"
#include "flow/DailyResultPanelParam.h"
#include "flow/GameManager.h"
#include "flow/RankClient.h"
#include "platform/core/Log.h"

DailyRun::DailyRun(DailyParade parade) : mParade(std::move(parade)) {
    mLevels.List = mParade.Cfgs;
    mRecord.NoticedMaxLevel = INT32_MAX;  // no milestone screens
}

int32_t DailyRun::ListLevel(int32_t place) const {
    if (place < 1 || place > static_cast<int32_t>(mParade.Levels.size())) return place;
    return mParade.Levels[static_cast<size_t>(place - 1)];
}

void DailyRun::ShowEnd(GameManager& manager) {
    const int won = std::clamp(mRecord.GetCurLevel() - 1, 0, DailyParade::kLevels);
    DailyResultPanelParam p;
    p.Date = mParade.Date;
    p.Sorce = mRecord.CurSorce;
    p.Won = won;
    p.NewBest = DailyBest::Offer({p.Date, p.Sorce, Marks(won)});
    const auto best = DailyBest::Of(p.Date);
    p.Best = best ? best->Sorce : p.Sorce;
    Log::Info(fmt::format("Daily result {0}: score {1}, {2} of {3} levels", p.Date.ToString(), p.Sorce, won,
                          DailyParade::kLevels));
    const std::string share = ShareText(p.Date, p.Sorce, won);
    for (size_t at = 0; at <= share.size();) {
        const size_t end = std::min(share.find('\n', at), share.size());
        Log::Info(share.substr(at, end - at));
        at = end + 1;
    }
    if (RankClient* rank = RankClient::Instance(); rank && !rank->Off()) p.RunKey = rank->SubmitDaily(p.Date);
    if (manager.UIManager()) manager.UIManager()->PushUIPanel("DailyResultPanel", p);
}

std::string DailyRun::Marks(int won) {
    std::string marks;
    for (int i = 0; i < DailyParade::kLevels; ++i) marks += i < won ? "✔" : "✘";
    return marks;
}

std::string DailyRun::ShareText(CivilDate date, int32_t sorce, int won) {
    return fmt::format("记忆大游行 每日挑战 {0}\n得分 {1}  {2}/{3}\n{4}", date.ToString(), sorce, won,
                       DailyParade::kLevels, Marks(won));
}
