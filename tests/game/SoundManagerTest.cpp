// The sound manager's channels and effects switch, and the click sounds of
// buttons and toggles, checked against the headless audio output's list of
// played sounds.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "effects/ClickedSound.h"
#include "effects/SoundManager.h"
#include "platform/backend/headless/HeadlessPlatform.h"
#include "platform/core/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerScript.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace {
// Members are built in the order written: the platform comes first because audio refers into it,
// and the harness comes before sound because the manager is added to its root. No frame is stepped
// here, so a test can still act on the manager before its first frame.
struct SoundManagerTest : ::testing::Test {
    HeadlessPlatform platform;
    Harness harness{60};
    SoundManager* sound = harness.Root().AddChild("SoundManager")->AddComponent<SoundManager>();
    HeadlessAudio& audio = platform.Audio();

    // Needs at least one sound in the history, since back() on an empty one is undefined. A later
    // play moves it on, so tests copy the voice id out before asking for the next sound.
    const HeadlessAudio::Played& Last() const { return audio.History().back(); }
    // Relies on the music being the first sound in the history, which holds once one frame has
    // been stepped and until ClearHistory is called.
    VoiceId MusicVoice() const { return audio.History().front().voice; }
    size_t Plays(const std::string& clip) const { return audio.PlaysOf(clip); }
};
}  // namespace

// Adding the component plays nothing by itself; the music comes with the first stepped frame, and
// as the only entry.
TEST_F(SoundManagerTest, TheMusicLoopsFromTheFirstFrame) {
    EXPECT_TRUE(audio.History().empty());
    harness.StepFrame();
    ASSERT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(Last().clip, "Audio/Bgm");
    EXPECT_TRUE(Last().loop);
    EXPECT_EQ(Last().volume, 1.0f);
    EXPECT_TRUE(sound->SoundIsOn());
}

namespace {
// The test's own labels for the voices that requests are expected to share. The music has none, as
// it is told apart by MusicVoice().
enum class Channel { Sorce, Answer, Button };
struct Request {
    const char* name;
    std::function<void(SoundManager&)> play;
    const char* clip;
    Channel channel;
    bool loop;
};
// The order matters. Answer and Button requests are interleaved, so a channel is used again after
// another has played in between. The last entry must stay on the Answer channel and "pickup" must
// stay the last Button entry, because the checks after the loop in the channel test name them as
// the sounds left playing.
const std::vector<Request> kRequests = {
    {"score", [](SoundManager& s) { s.PlaySorceAudio(); }, "Audio/Sorce", Channel::Sorce, true},
    {"right", [](SoundManager& s) { s.PlayAnswerAudio(true); }, "Audio/Right", Channel::Answer, false},
    {"button", [](SoundManager& s) { s.PlayButtonAudio(); }, "Audio/Button", Channel::Button, false},
    {"wrong", [](SoundManager& s) { s.PlayAnswerAudio(false); }, "Audio/Wrong", Channel::Answer, false},
    {"switch", [](SoundManager& s) { s.PlaySwitchAudio(); }, "Audio/Switch", Channel::Button, false},
    {"new start level", [](SoundManager& s) { s.PlayNewStartLevelAudio(); }, "Audio/NewStartLevel", Channel::Answer,
     false},
    {"pickup", [](SoundManager& s) { s.PlayPickupAudio(); }, "Audio/Pickup", Channel::Button, false},
    {"tick", [](SoundManager& s) { s.PlayTickAudio(); }, "Audio/Tick", Channel::Answer, false},
    {"fanfare", [](SoundManager& s) { s.PlayFanfareAudio(); }, "Audio/Fanfare", Channel::Answer, false},
};
}  // namespace

TEST_F(SoundManagerTest, EachSoundPlaysOnItsChannelAndCutsOffTheOneBefore) {
    harness.StepFrame();
    std::map<Channel, VoiceId> voices;
    for (const Request& r : kRequests) {
        r.play(*sound);
        EXPECT_EQ(Last().clip, r.clip) << r.name;
        EXPECT_EQ(Last().loop, r.loop) << r.name;
        EXPECT_NE(Last().voice, MusicVoice()) << r.name;
        // emplace stores a voice only for the first request on a channel and otherwise returns the
        // stored one. "right" records the Answer voice, so "wrong" is then compared with that
        // voice instead of replacing it.
        auto [it, first] = voices.emplace(r.channel, Last().voice);
        EXPECT_EQ(it->second, Last().voice) << r.name << " is not on its channel's voice";
        // The channel now plays this sound only: the one before it was cut off.
        EXPECT_EQ(audio.Voice(Last().voice).clip, r.clip) << r.name;
        EXPECT_TRUE(audio.Voice(Last().voice).playing) << r.name;
    }
    EXPECT_EQ(voices.size(), 3u);  // three channels, on three voices
    // "tick" and "fanfare" play after "pickup", yet the Button voice must still hold "pickup".
    // This shows that a new sound cuts off only its own channel, and that the two channels do not
    // share a voice.
    EXPECT_EQ(audio.Voice(voices[Channel::Answer]).clip, kRequests.back().clip);
    EXPECT_EQ(audio.Voice(voices[Channel::Button]).clip, "Audio/Pickup");
    EXPECT_EQ(audio.Voice(MusicVoice()).clip, "Audio/Bgm");
    EXPECT_TRUE(audio.Voice(MusicVoice()).playing);
}

// Three voices are playing at the moment of the stop: the music, the answer sound and the looping
// score sound. Only the last may end.
TEST_F(SoundManagerTest, StoppingTheScoreSoundLeavesTheOthersPlaying) {
    harness.StepFrame();
    sound->PlayAnswerAudio(true);
    const VoiceId answer = Last().voice;
    sound->PlaySorceAudio();
    const VoiceId score = Last().voice;
    sound->StopSorceAudio();
    EXPECT_FALSE(audio.Voice(score).playing);
    EXPECT_TRUE(audio.Voice(answer).playing);
    EXPECT_TRUE(audio.Voice(MusicVoice()).playing);
}

TEST_F(SoundManagerTest, ClosingTheSoundMutesTheEffectsButNotTheMusic) {
    harness.StepFrame();
    sound->PlaySorceAudio();
    const VoiceId score = Last().voice;
    // Called while the score sound is looping, so the mute has to reach a voice already in use as
    // well as the plays that come later.
    sound->CloseSound();
    EXPECT_FALSE(sound->SoundIsOn());
    EXPECT_EQ(audio.Voice(score).volume, 0.0f);  // a sound already playing goes silent too
    std::map<Channel, VoiceId> voices;
    for (const Request& r : kRequests) {
        r.play(*sound);
        // A muted request is still played and listed, at volume 0, rather than dropped. That is
        // why its voice can be collected here.
        EXPECT_EQ(Last().volume, 0.0f) << r.name;
        voices[r.channel] = Last().voice;
    }
    EXPECT_EQ(audio.Voice(MusicVoice()).volume, 1.0f);
    EXPECT_TRUE(audio.Voice(MusicVoice()).playing);

    sound->OpenSound();
    EXPECT_TRUE(sound->SoundIsOn());
    // No sound is requested between OpenSound and this check, so the volume must come back on the
    // voices themselves. The requests above covered all three channels, so each one is checked.
    for (const auto& [channel, voice] : voices) EXPECT_EQ(audio.Voice(voice).volume, 1.0f);
    sound->PlayButtonAudio();
    EXPECT_EQ(Last().volume, 1.0f);
}

// The switch is thrown after the manager is added but before its first frame. What the manager
// does in that frame must not bring the effects back to full volume, nor carry the mute over to
// the music.
TEST_F(SoundManagerTest, ClosingTheSoundBeforeTheFirstFrameStillMutesTheEffects) {
    sound->CloseSound();
    harness.StepFrame();
    sound->PlayButtonAudio();
    EXPECT_EQ(Last().volume, 0.0f);
    EXPECT_EQ(audio.Voice(MusicVoice()).volume, 1.0f);
}

TEST_F(SoundManagerTest, ASecondManagerLeavesTheFirstInPlace) {
    auto* second = harness.Root().AddChild("SoundManager2")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), sound);
    // Destroyed before any frame is stepped, while the second manager is still on its node. Its
    // going must not clear the instance, which belongs to the first; only destroying the first
    // leaves it null.
    harness.GetScene().DestroyImmediate(second->GetNode());
    EXPECT_EQ(SoundManager::Instance(), sound);
    harness.GetScene().DestroyImmediate(sound->GetNode());
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

namespace {
// Buttons and toggles with ClickedSound on a canvas, tapped through the pointer path.
struct ClickedSoundTest : SoundManagerTest {
    Node* canvas = nullptr;
    // The frame lets the music start, and its entry is then cleared so that tests can count click
    // sounds from zero. After this MusicVoice() no longer finds the music, and Last() needs a new
    // sound first.
    void SetUp() override {
        canvas = harness.Root().AddChild("Canvas");
        canvas->size = {1080, 1920};
        canvas->AddComponent<Canvas>();
        harness.StepFrame();
        audio.ClearHistory();
    }
    Node* Widget(const std::string& name, float y) {
        Node* node = canvas->AddChild(name);
        node->size = {400, 150};
        node->SetLocalPosition({0, y, 0});
        node->AddComponent<Image>();
        return node;
    }
    // The tap is delivered before the frame is stepped, so components added just before it receive
    // it without having been through a frame.
    void Tap(Node* node) {
        PointerScript::Tap(*node);
        harness.StepFrame();
    }
};
}  // namespace

TEST_F(ClickedSoundTest, AButtonClicksFromItsFirstFrame) {
    Node* node = Widget("Btn", 0);
    int clicks = 0;
    node->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    node->AddComponent<ClickedSound>();
    Tap(node);  // delivered before the new components first start
    Tap(node);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Plays("Audio/Button"), 2u);
    EXPECT_EQ(Plays("Audio/Switch"), 0u);
}

TEST_F(ClickedSoundTest, AToggleSoundsWhenSwitchedOnAndIsSilentWhenSwitchedOff) {
    Node* node = Widget("Toggle", 0);
    auto* toggle = node->AddComponent<Toggle>();
    node->AddComponent<ClickedSound>();
    Tap(node);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Plays("Audio/Switch"), 1u);
    Tap(node);
    EXPECT_FALSE(toggle->IsOn());
    // The total is still one after the second tap, so switching off adds no sound of any kind, not
    // merely no switch sound.
    EXPECT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(Plays("Audio/Button"), 0u);
}

TEST_F(ClickedSoundTest, AToggleSwitchedOnByCodeIsSilent) {
    Node* node = Widget("Toggle", 0);
    auto* toggle = node->AddComponent<Toggle>();
    node->AddComponent<ClickedSound>();
    toggle->SetIsOn(true);
    EXPECT_TRUE(audio.History().empty());
    // Puts the toggle back to off, so that the tap switches it on. Left on, the tap would switch
    // it off in silence and the count would be 0.
    toggle->SetIsOn(false);
    Tap(node);
    EXPECT_EQ(Plays("Audio/Switch"), 1u);
}

TEST_F(ClickedSoundTest, SwitchingWithinAGroupSoundsOnce) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    Node* a = Widget("A", 300);
    // The centres are 600 apart and each widget is 150 high, so the two do not overlap and a tap
    // on one cannot land on the other.
    Node* b = Widget("B", -300);
    for (Node* n : {a, b}) {
        n->AddComponent<Toggle>()->SetGroup(group);
        n->AddComponent<ClickedSound>();
    }
    a->GetComponent<Toggle>()->SetIsOn(true);
    // Starts the count at zero after the setup, so that the single sound expected below belongs to
    // the tap.
    audio.ClearHistory();
    Tap(b);  // a goes off silently, b comes on
    EXPECT_FALSE(a->GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(Plays("Audio/Switch"), 1u);
}

TEST_F(ClickedSoundTest, RemovedItStopsSounding) {
    Node* node = Widget("Btn", 0);
    node->AddComponent<Button>();
    auto* click = node->AddComponent<ClickedSound>();
    // Only the sound component goes; the Button stays, so the tap still has a button to press and
    // the silence is due to the removal.
    node->RemoveComponent(click);
    Tap(node);
    EXPECT_TRUE(audio.History().empty());
}
