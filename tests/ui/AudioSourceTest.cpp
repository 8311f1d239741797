// Audio sources on the headless output: plays with clip, loop and volume, live
// volume changes, pauses, restarting, stopping, and missing clips.
#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/AudioSource.h"

namespace {
// Drives two audio sources on one node and reads the result from the headless output, which
// records each play and the state of each voice. The sources stand for music and effects, so the
// tests can show that one doesn't disturb the other. A test sets the clip and loop fields first,
// since Play() is what takes them up, and then looks up the voice in the history.
struct AudioSourceTest : UiFixture {
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    AudioSourceTest() {
        Node* sound = CanvasNode().AddChild("SoundManager");
        music = sound->AddComponent<AudioSource>();
        effects = sound->AddComponent<AudioSource>();
    }
    HeadlessAudio& Out() { return platform.Audio(); }
};
}  // namespace

TEST_F(AudioSourceTest, ClipPathsNameTheOggOrWavFile) {
    EXPECT_TRUE(AudioSource::FileFor("Audio/Bgm").ends_with("/Audio/Bgm.ogg"));
    EXPECT_TRUE(AudioSource::FileFor("Audio/Right").ends_with("/Audio/Right.wav"));
    // A clip with neither file gives an empty path, not a guess.
    EXPECT_EQ(AudioSource::FileFor("Audio/Nothing"), "");
}

TEST_F(AudioSourceTest, PlayStartsTheClipOnTheSourcesOwnVoice) {
    music->clip = "Audio/Bgm";
    music->loop = true;
    music->Play();
    effects->clip = "Audio/Button";
    effects->Play();
    effects->Play();  // starts again from the beginning
    ASSERT_EQ(Out().History().size(), 3u);
    EXPECT_EQ(Out().History()[0].clip, "Audio/Bgm");
    EXPECT_TRUE(Out().History()[0].loop);
    EXPECT_EQ(Out().History()[2].clip, "Audio/Button");
    // Entry 0 is the music and entry 1 the first effect; separate voices are what let the effect
    // stop below while the music goes on.
    EXPECT_NE(Out().History()[0].voice, Out().History()[1].voice);
    EXPECT_TRUE(music->IsPlaying());
    effects->Stop();
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAppliesToTheSoundPlayingAndToLaterPlays) {
    effects->clip = "Audio/Sorce";
    effects->loop = true;
    effects->Play();
    // Kept from the first play, so that the later checks can tell whether the same voice is used
    // again.
    const VoiceId voice = Out().History().back().voice;
    effects->SetVolume(0);
    EXPECT_FLOAT_EQ(Out().Voice(voice).volume, 0);
    effects->clip = "Audio/Switch";
    effects->loop = false;
    effects->Play();
    // The volume belongs to the source and not to the clip, so a new clip starts at 0 as well.
    EXPECT_FLOAT_EQ(Out().History().back().volume, 0);
    // The second play took over the same voice and replaced its loop setting with the new one.
    EXPECT_FALSE(Out().Voice(voice).loop);
    effects->SetVolume(3);  // clamped
    EXPECT_FLOAT_EQ(effects->Volume(), 1);
}

TEST_F(AudioSourceTest, APauseHoldsTheSoundUntilLetGoOnAndAPlayOrStopEndsIt) {
    music->clip = "Audio/Bgm";
    music->loop = true;
    // A pause with no sound isn't remembered; otherwise the play below would start held.
    music->SetPaused(true);  // nothing playing yet: nothing to hold
    music->Play();
    const VoiceId voice = Out().History().back().voice;
    EXPECT_FALSE(Out().Voice(voice).paused);
    music->SetPaused(true);
    EXPECT_TRUE(Out().Voice(voice).paused);
    EXPECT_TRUE(music->IsPlaying()) << "a paused sound is still there to go on";
    music->SetPaused(false);
    EXPECT_FALSE(Out().Voice(voice).paused);
    // Still one entry, because letting go resumes the voice and doesn't count as a new play.
    EXPECT_EQ(Out().History().size(), 1u) << "it goes on, not from the top";
    music->SetPaused(true);
    // Playing over a held sound must clear the pause, or the new play would stay silent.
    music->Play();
    EXPECT_FALSE(Out().Voice(voice).paused);
    music->SetPaused(true);
    music->Stop();
    // Stopping clears the pause too, so the voice isn't left held for whatever plays on it next.
    EXPECT_FALSE(Out().Voice(voice).paused);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSourceTest, AMissingClipLogsOnceAndStaysSilent) {
    LogCapture log;
    effects->clip = "Audio/Missing";
    effects->Play();
    effects->Play();
    EXPECT_TRUE(Out().History().empty());
    // Two plays give one line, so a missing clip that is played often can't flood the log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Audio/Missing"), std::string::npos);
}

TEST_F(AudioSourceTest, ADestroyedSourceReleasesItsVoice) {
    effects->clip = "Audio/Wrong";
    effects->Play();
    // Copied before the node goes, because its sources go with it and effects must not be used
    // after that.
    const VoiceId voice = Out().History().back().voice;
    harness.GetScene().DestroyImmediate(CanvasNode().Find("SoundManager"));
    EXPECT_FALSE(Out().IsPlaying(voice));
}

TEST_F(AudioSourceTest, TheHistoryKeepsTheLatestPlaysAndDoesNotGrowWithALongRun) {
    effects->clip = "Audio/Button";
    // Forty times what the history holds, so the oldest entries must have been dropped many times
    // over.
    const size_t plays = HeadlessAudio::kHistoryLimit * 40;
    for (size_t i = 0; i < plays; ++i) {
        effects->SetVolume(static_cast<float>(i % 100) / 100.0f);
        effects->Play();
    }
    EXPECT_EQ(Out().History().size(), HeadlessAudio::kHistoryLimit);
    // The volume marks which play an entry came from. Were the limit 64, there would be 2560
    // plays: the last has index 2559 and volume 0.59, and the oldest one kept has index 2496 and
    // volume 0.96.
    EXPECT_FLOAT_EQ(Out().History().back().volume, static_cast<float>((plays - 1) % 100) / 100.0f);
    EXPECT_FLOAT_EQ(Out().History().front().volume,
                    static_cast<float>((plays - HeadlessAudio::kHistoryLimit) % 100) / 100.0f);
}
