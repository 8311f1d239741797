// The stored form of the sound choices.
#include "screens/SoundSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Records.h"

namespace {
// Maps the two sound choices to named record fields and loads or saves them through Records. Read
// and Write must keep the same field names, or a saved choice would not be found again.
struct SoundSettingsRecord {
    using Value = SoundSettings;
    static constexpr RecordSpec kSpec{SoundSettings::kKey, 1, 4096, 4};
    static void Read(RecordReader& in, Value& v) {
        in.Bool("SoundIsOn", v.SoundIsOn);
        in.Bool("MusicIsOn", v.MusicIsOn);
    }
    static void Write(const Value& v, RecordWriter& out) {
        out.Set("SoundIsOn", v.SoundIsOn);
        out.Set("MusicIsOn", v.MusicIsOn);
    }
};
}  // namespace

SoundSettings SoundSettings::Load() {
    SoundSettings s;
    Records::Load<SoundSettingsRecord>(s);
    return s;
}

bool SoundSettings::Save() const {
    if (Records::Save<SoundSettingsRecord>(*this)) return true;
    // The warning is left out when the store or this key is held, but the caller still gets false.
    if (!KeyValueStore::Main().HeldElsewhere() && !KeyValueStore::Main().StateOf(kKey).held)
        Log::Warning("SoundSettings: the sound choices could not be saved");
    return false;
}
