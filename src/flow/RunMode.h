// One way of playing a run of levels: the main game or the daily parade. The
// game manager runs the same state flow for every mode and asks the mode it
// plays for what differs: the record the flow moves on, the levels, the seed of
// the run's draws, where the record is kept, whether a loss may be revived and
// the screen the run ends on.
#pragma once

#include <cstdint>
#include <string>

#include "config/LevelListData.h"
#include "flow/GameData.h"

class GameManager;

class RunMode {
public:
    virtual ~RunMode() = default;

    virtual Model::GameData& Record() = 0;
    virtual const Model::GameData& Record() const = 0;
    // The levels this mode plays; null for the content's level lists.
    virtual const LevelListData* Levels() const = 0;
    // The seed the shared random source is given when the mode begins.
    virtual uint64_t Seed() const = 0;
    // Keeps the record where this mode keeps it; false when it was not written.
    virtual bool Save() = 0;
    // Whether a lost level shows the loss screen, with its revive, rather than ending the run.
    virtual bool OffersRevive() const = 0;
    // Shows the screen the run ends on: after its last level, or on a loss that cannot be revived.
    virtual void ShowEnd(GameManager& manager) = 0;
    // Keeps the run in progress as the record holds it now, so that a game closed
    // mid-run can take it up again; and marks it ended. The main game does.
    virtual void KeepRun() {}
    virtual void EndRun() {}
    // Keeps the run as a game closed on the loss screen shall find it, so that a kill
    // there never gives the level again for nothing: with a revive offered, that
    // revive spent and the level to play again; with none, the run ended.
    virtual void KeepLoss(bool reviveOffered) { (void)reviveOffered; }
    // The number in the content's level list of the level played at `place` (from 1).
    virtual int32_t ListLevel(int32_t place) const { return place; }
    // Called as each level of the run starts, before its play screen opens.
    virtual void LevelStarted() {}
    // The play screen's name for the level at `place`; empty: the level's number, as the main game shows it.
    virtual std::string LevelText(int32_t place) const {
        (void)place;
        return {};
    }
};
