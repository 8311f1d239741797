// The player's two sound choices, kept across launches in the key-value store
// under "SoundSettings" as a small JSON record of the record layer: whether the
// effects are on and whether the background music is on. A missing, unreadable
// or damaged entry reads as both on (the layer says why).
#pragma once

class SoundSettings {
public:
    static constexpr const char* kKey = "SoundSettings";

    bool SoundIsOn = true;
    bool MusicIsOn = true;

    static SoundSettings Load();
    // False (with a log line) when the store could not keep it.
    bool Save() const;
};
