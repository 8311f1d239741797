// The daily parade as a run mode: the day's five levels with a record of their
// own that is never stored (the player's progress stays as it was), drawn from
// the day's seed, no revive and no milestone screens; the run ends on the daily
// result screen. The first run of a day to start its first level is that day's
// score (DailyBest), kept as it goes, so a run quit or killed keeps what it had
// and gives no second try; the later runs of that day are practice, named so
// on the play and result screens, and leave the day's score alone.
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
    // The run that counts keeps its score so far as the day's.
    bool Save() override;
    bool OffersRevive() const override { return false; }
    void ShowEnd(GameManager& manager) override;
    int32_t ListLevel(int32_t place) const override;
    // The first level's start decides whether the run counts.
    void LevelStarted() override;
    // "每日挑战 2/5", with 练习 in practice.
    std::string LevelText(int32_t place) const override;

    // Whether this is the day's scored run; false before its first level started and in practice.
    bool Counts() const { return mCounts; }
    bool Practice() const { return mBegun && !mCounts; }

    // One mark a level: ✔ for each level won, ✘ for the lost one and those not reached.
    static std::string Marks(int won);
    // The text a player shares: the date, the score and the marks.
    static std::string ShareText(CivilDate date, int32_t sorce, int won, bool practice = false);

private:
    int Won() const;
    void KeepDay() const;

    DailyParade mParade;
    LevelListData mLevels;
    Model::GameData mRecord;
    bool mBegun = false;
    bool mCounts = false;
};
