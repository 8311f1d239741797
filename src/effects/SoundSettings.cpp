// The stored form of the sound choices.
#include "effects/SoundSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Records.h"

// Moves the two sound switches to and from the record layer, starting a load from the defaults,
// both on.
SoundSettings SoundSettings::Load() {
    SoundSettings s;
    Records::Load<SoundSettingsRecord>(s);
    return s;
}

bool SoundSettings::Save() const {
    if (Records::Save<SoundSettingsRecord>(*this)) return true;
    // The failure is logged here only when neither the store nor this entry is reported as held;
    // the result is false either way.
    if (!KeyValueStore::Main().HeldElsewhere() && !KeyValueStore::Main().StateOf(kKey).held)
        Log::Warning("SoundSettings: the sound choices could not be saved");
    return false;
}
