// The player's two sound choices, kept across launches in the key-value store
// under "SoundSettings" as a small JSON record of the record layer: whether the
// effects are on and whether the background music is on. A missing, unreadable
// or damaged entry reads as both on (the layer says why).
#pragma once

#include "platform/core/Records.h"

class SoundSettings {
public:
    static constexpr const char* kKey = "SoundSettings";

    bool SoundIsOn = true;
    bool MusicIsOn = true;

    static SoundSettings Load();
    // False (with a log line) when the store could not keep it.
    bool Save() const;
    friend bool operator==(const SoundSettings&, const SoundSettings&) = default;
};

// The entry in the record layer.
struct SoundSettingsRecord {
    using Value = SoundSettings;
    static constexpr RecordShape kShape{SoundSettings::kKey, 1, 4096, 4};
    static void Read(RecordReader& in, Value& v) {
        in.Bool("SoundIsOn", v.SoundIsOn);
        in.Bool("MusicIsOn", v.MusicIsOn);
    }
    static void Write(const Value& v, RecordWriter& out) {
        out.Set("SoundIsOn", v.SoundIsOn);
        out.Set("MusicIsOn", v.MusicIsOn);
    }
};
