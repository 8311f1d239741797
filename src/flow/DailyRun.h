// The daily parade as a run mode: the day's five levels with a record of their
// own that is never stored (the player's progress stays as it was), drawn from
// the day's seed, no revive and no milestone screens; the run ends on the daily
// result screen, which offers the day's best.
#pragma once

#include <string>

#include "flow/DailyParade.h"
#include "flow/RunMode.h"

class DailyRun : public RunMode {
public:
    explicit DailyRun(DailyParade parade);

    const DailyParade& Parade() const { return mParade; }

    Model::GameData& Record() override { return mRecord; }
    const Model::GameData& Record() const override { return mRecord; }
    const LevelListData* Levels() const override { return &mLevels; }
    uint64_t Seed() const override { return mParade.Seed; }
    bool Save() override { return true; }
    bool OffersRevive() const override { return false; }
    void ShowEnd(GameManager& manager) override;
    int32_t ListLevel(int32_t place) const override;

    // One mark a level: ✔ for each level won, ✘ for the lost one and those not reached.
    static std::string Marks(int won);
    // The text a player shares: the date, the score and the marks.
    static std::string ShareText(CivilDate date, int32_t sorce, int won);

private:
    DailyParade mParade;
    LevelListData mLevels;
    Model::GameData mRecord;
};
