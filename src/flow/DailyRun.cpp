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

// Plays a daily parade on a record held in memory and passes its standing to DailyBest under the
// parade's date, as a score and marks. LevelStarted settles once, on its first call, whether the
// run counts: it does when DailyBest::Of finds nothing for that date. Save and ShowEnd then pass
// the score on only for a counting run. ShowEnd also logs the share text, submits the day to the
// ranking if that is on, and pushes the result panel.
DailyRun::DailyRun(DailyParade parade) : mParade(std::move(parade)) {
    mLevels.List = mParade.Cfgs;
    mRecord.NoticedMaxLevel = INT32_MAX;  // no milestone screens
}

// Places count from 1, so with Levels {3, 8, 12, ...} place 2 gives 8; a place outside the picks
// comes back unchanged.
int32_t DailyRun::ListLevel(int32_t place) const {
    if (place < 1 || place > static_cast<int32_t>(mParade.Levels.size())) return place;
    return mParade.Levels[static_cast<size_t>(place - 1)];
}

// CurLevel is the level to play next, so one less is the number won: 1 gives 0, and 6 after the
// fifth win gives 5.
int DailyRun::Won() const { return std::clamp(mRecord.GetCurLevel() - 1, 0, DailyParade::kLevels); }

void DailyRun::KeepDay() const { DailyBest::Keep({mParade.Date, mRecord.CurSorce, Marks(Won())}); }

void DailyRun::LevelStarted() {
    if (mBegun) return;
    mBegun = true;
    // Asked before the KeepDay below, or the run's own entry would make it look like a second run.
    mCounts = !DailyBest::Of(mParade.Date);
    if (!mCounts) {
        Log::Info("Daily practice " + mParade.Date.ToString() + ": the day's first run is its score");
        return;
    }
    Log::Info("Daily run " + mParade.Date.ToString() + " counts");
    KeepDay();
}

bool DailyRun::Save() {
    if (mCounts) KeepDay();
    return true;
}

std::string DailyRun::LevelText(int32_t place) const {
    return mCounts || !mBegun ? fmt::format("每日挑战 {0}/{1}", place, DailyParade::kLevels)
                              : fmt::format("每日挑战 <color=#d86a00ff>练习</color> {0}/{1}", place, DailyParade::kLevels);
}

void DailyRun::ShowEnd(GameManager& manager) {
    const int won = Won();
    if (mCounts) KeepDay();
    DailyResultPanelParam p;
    p.Date = mParade.Date;
    p.Sorce = mRecord.CurSorce;
    p.Won = won;
    p.Practice = !mCounts;
    const auto day = DailyBest::Of(p.Date);
    p.DaySorce = day ? day->Sorce : p.Sorce;
    Log::Info(fmt::format("Daily result {0}: score {1}, {2} of {3} levels{4}", p.Date.ToString(), p.Sorce, won,
                          DailyParade::kLevels, p.Practice ? " (practice)" : ""));
    const std::string share = ShareText(p.Date, p.Sorce, won, p.Practice);
    // A find without a result is cut to the text's size, so the last line is logged too; `at` then
    // becomes size + 1, which ends the loop.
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

std::string DailyRun::ShareText(CivilDate date, int32_t sorce, int won, bool practice) {
    return fmt::format("记忆大游行 每日挑战 {0}{1}\n得分 {2}  {3}/{4}\n{5}", date.ToString(), practice ? " 练习" : "",
                       sorce, won, DailyParade::kLevels, Marks(won));
}
