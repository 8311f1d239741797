// The game manager's daily parade: swapping the level list and the record in
// and out, and its end.
#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "flow/DailyBest.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "flow/DailyResultPanelParam.h"

// Swaps the daily parade in by putting the main game's record, level lists and random seed aside
// in a DailyRun, then setting a new record, the parade's levels and the day's seed in their place.
// mDaily marks the swap: while it is set a second StartDaily does nothing, and without it EndDaily
// does nothing. FinishDaily offers the score to DailyBest and pushes the result panel but leaves
// the swap in place, so EndDaily has to follow.
void GameManager::StartDaily(const DailyParade& parade) {
    if (mDaily || !_GameEngine) return;
    Log::Info("StartDaily " + parade.Date.ToString());
    mDaily = std::make_unique<DailyRun>();
    mDaily->Parade = parade;
    mDaily->SavedData = Data;
    mDaily->SavedLists = _GameEngine->_LevelListDataList;
    mDaily->SavedSeed = Random::CurrentSeed();
    auto list = std::make_shared<LevelListData>();
    list->List = parade.Cfgs;
    _GameEngine->SetLevelLists({list});
    Data = Model::GameData{};
    Data.NoticedMaxLevel = INT32_MAX;  // no milestone screens
    Random::Seed(parade.Seed);
}

void GameManager::EndDaily() {
    if (!mDaily) return;
    Log::Info("EndDaily");
    Data = mDaily->SavedData;
    _GameEngine->SetLevelLists(mDaily->SavedLists);
    Random::Seed(mDaily->SavedSeed);
    // Reset only after the saved record, lists and seed have been read from it.
    mDaily.reset();
    mNewMaxSorce = false;
}

void GameManager::FinishDaily() {
    const int won = std::clamp(Data.GetCurLevel() - 1, 0, DailyParade::kLevels);
    DailyResultPanelParam p;
    p.Date = mDaily->Parade.Date;
    p.Sorce = Data.CurSorce;
    p.Won = won;
    p.NewBest = DailyBest::Offer({p.Date, p.Sorce, DailyRun::Marks(won)});
    // Read after the offer, so that it can reflect this run; without an entry the run's own score
    // is shown.
    const auto best = DailyBest::Of(p.Date);
    p.Best = best ? best->Sorce : p.Sorce;
    Log::Info(fmt::format("Daily result {0}: score {1}, {2} of {3} levels", p.Date.ToString(), p.Sorce, won,
                          DailyParade::kLevels));
    const std::string share = DailyRun::ShareText(p.Date, p.Sorce, won);
    for (size_t at = 0; at <= share.size();) {
        const size_t end = std::min(share.find('\n', at), share.size());
        Log::Info(share.substr(at, end - at));
        at = end + 1;
    }
    _UIMgr->PushUIPanel("DailyResultPanel", p);
}
