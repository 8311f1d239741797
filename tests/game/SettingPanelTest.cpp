// The settings screen in the real game: the gear opens it over the menu, the
// effects switch mutes every effect and leaves the music playing, the music
// switch mutes the music only, both choices come back at the next launch, and
// the close button returns to the menu.
#include "MainSceneFixture.h"
#include "effects/SoundManager.h"
#include "effects/SoundSettings.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Toggle.h"

namespace {
struct SettingPanelTest : MainSceneFixture {
    HeadlessAudio& audio = platform.Audio();

    SoundManager* Sound() const { return scene.sound; }
    float Volume(AudioSource* source) const { return audio.Voice(VoiceOf(source)).volume; }
    // The source's voice is the one its last play used.
    VoiceId VoiceOf(AudioSource* source) const { return audio.LastVoiceOf(source->clip); }
    bool SwitchOn(const std::string& row) {
        Node* node = Find(row);
        return node && node->GetComponent<Toggle>()->IsOn();
    }
    size_t Plays(const std::string& clip) const { return audio.PlaysOf(clip); }
    void OpenSettings() {
        Tap("SettingBtn");
        ASSERT_EQ(Top(), "SettingPanel");
    }
};

struct SwitchCase {
    const char* name;
    std::vector<const char*> taps;  // switch rows tapped in order
    bool effects, music;
};
const std::vector<SwitchCase> kSwitchCases = {
    {"effects off", {"SoundToggle"}, false, true},
    {"music off", {"MusicToggle"}, true, false},
    {"both off", {"SoundToggle", "MusicToggle"}, false, false},
    {"effects off and on again", {"SoundToggle", "SoundToggle"}, true, true},
};
}  // namespace

TEST_F(SettingPanelTest, BothSwitchesStartOnAndTheCloseButtonReturnsToTheMenu) {
    Launch();
    OpenSettings();
    EXPECT_TRUE(SwitchOn("SoundToggle"));
    EXPECT_TRUE(SwitchOn("MusicToggle"));
    EXPECT_EQ(Plays("Audio/Switch"), 0u);
    Tap("CloseBtn");
    harness->StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(Find("SettingPanel"), nullptr);
}

TEST_F(SettingPanelTest, EachSwitchActsAtOnceAndIsKeptForTheNextLaunch) {
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.name);
        KeyValueStore::Main().DeleteKey(SoundSettings::kKey);
        Launch();
        OpenSettings();
        for (const char* row : c.taps) Tap(row);
        EXPECT_EQ(Sound()->SoundIsOn(), c.effects);
        EXPECT_EQ(Sound()->MusicIsOn(), c.music);
        EXPECT_EQ(SwitchOn("SoundToggle"), c.effects);
        EXPECT_EQ(SwitchOn("MusicToggle"), c.music);
        // The music plays on either way; only its volume follows its own switch.
        EXPECT_TRUE(audio.Voice(VoiceOf(Sound()->_BgmSource)).playing);
        EXPECT_EQ(Volume(Sound()->_BgmSource), c.music ? 1.0f : 0.0f);
        Sound()->PlayAnswerAudio(true);
        EXPECT_EQ(audio.History().back().volume, c.effects ? 1.0f : 0.0f);
        Sound()->PlaySorceAudio();
        EXPECT_EQ(audio.History().back().volume, c.effects ? 1.0f : 0.0f);

        // Closed and launched again: the same choices, shown by the switches
        // without a switch sound, and the music starts at its chosen volume.
        audio.ClearHistory();
        Launch();
        EXPECT_EQ(Sound()->SoundIsOn(), c.effects);
        EXPECT_EQ(Sound()->MusicIsOn(), c.music);
        ASSERT_FALSE(audio.History().empty());
        EXPECT_EQ(audio.History().front().clip, "Audio/Bgm");
        EXPECT_EQ(audio.History().front().volume, c.music ? 1.0f : 0.0f);
        OpenSettings();
        EXPECT_EQ(SwitchOn("SoundToggle"), c.effects);
        EXPECT_EQ(SwitchOn("MusicToggle"), c.music);
        EXPECT_EQ(Plays("Audio/Switch"), 0u);
        Sound()->PlayButtonAudio();
        EXPECT_EQ(audio.History().back().volume, c.effects ? 1.0f : 0.0f);
    }
}

TEST_F(SettingPanelTest, TheSwitchSoundIsHeardWhenEffectsComeOnAndNotWhenTheyGoOff) {
    Launch();
    OpenSettings();
    Tap("SoundToggle");  // off: the switch sound plays, then its channel is muted at once
    ASSERT_EQ(audio.History().back().clip, "Audio/Switch");
    EXPECT_EQ(audio.Voice(audio.History().back().voice).volume, 0.0f);
    Tap("SoundToggle");  // on: audible
    ASSERT_EQ(audio.History().back().clip, "Audio/Switch");
    EXPECT_EQ(audio.Voice(audio.History().back().voice).volume, 1.0f);
    Tap("MusicToggle");  // the music switch is an effect's click like any other
    EXPECT_EQ(audio.History().back().clip, "Audio/Switch");
    EXPECT_EQ(audio.History().back().volume, 1.0f);
}

TEST_F(SettingPanelTest, AnUnreadableStoredChoiceStartsWithBothOnAndSaysSo) {
    for (const char* stored : {"not json", "[1, 2]", "{\"SoundIsOn\": \"no\", \"MusicIsOn\": 0}"}) {
        SCOPED_TRACE(stored);
        KeyValueStore::Main().SetString(SoundSettings::kKey, stored);
        log.Clear();
        Launch();
        EXPECT_TRUE(Sound()->SoundIsOn());
        EXPECT_TRUE(Sound()->MusicIsOn());
    }
    KeyValueStore::Main().SetString(SoundSettings::kKey, "not json");
    log.Clear();
    Launch();
    EXPECT_TRUE(log.Contains("SoundSettings: the stored entry is damaged"));
}
