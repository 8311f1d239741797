// The player's two sound choices, kept across launches in the key-value store
// under "SoundSettings" as a small JSON record: whether the effects are on and
// whether the background music is on. A missing or unreadable entry reads as
// both on (an unreadable one with a log line); unknown members are ignored.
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
