// Where the main game's progress record is kept, and the policy of keeping it:
// a stored record that is there but cannot be read is never written over, a
// damaged one's text is kept aside, and the player is told once when progress
// is not being kept.
#pragma once

#include <string>

#include "flow/GameData.h"

class ProgressStore {
public:
    // Reads the stored record into `data` (left as it is when there is none).
    void Load(Model::GameData& data);
    // False until the first Load.
    bool Loaded() const { return mLoaded; }
    // Writes the record; false when it was not written. Nothing is written while
    // the stored record exists but could not be read, so it is never lost.
    bool Save(const Model::GameData& data);
    // A line for the player when progress cannot be kept, or a saved entry was
    // damaged, or another game holds the save folder; else empty.
    std::string Notice() const;

private:
    bool mLoaded = false;
    bool mUnreadable = false;  // the stored record is kept as it is
    bool mSaveFailed = false;
};
