// The main game: the content's level list from the chosen start level on, the
// player's progress record kept by the progress store, revives on a loss, and
// the final screen after the last level, from which the next run begins again
// at the start level. Its run in progress is kept beside the record
// (RunInProgress.h) from a level's start until the run is lost or completed; on
// the loss screen it is kept with the revive spent, or ended when none is left.
#pragma once

#include "flow/ProgressStore.h"
#include "flow/RunMode.h"

class MainRun : public RunMode {
public:
    Model::GameData& Record() override { return mRecord; }
    const Model::GameData& Record() const override { return mRecord; }
    const LevelListData* Levels() const override { return nullptr; }
    uint64_t Seed() const override { return mSeed; }
    bool Save() override { return mStore.Save(mRecord); }
    bool OffersRevive() const override { return true; }
    void ShowEnd(GameManager& manager) override;
    void KeepRun() override;
    void EndRun() override;
    void KeepLoss(bool reviveOffered) override;

    ProgressStore& Store() { return mStore; }
    const ProgressStore& Store() const { return mStore; }
    void Load() { mStore.Load(mRecord); }
    // The seed the main game draws from when it is taken up again after another mode.
    void SetSeed(uint64_t seed) { mSeed = seed; }

private:
    Model::GameData mRecord;
    ProgressStore mStore;
    uint64_t mSeed = 0;
};
