// The sounds of a whole last level as the program builds it: a pickup each time
// an animal takes food, a tick in each of the answer's last three seconds, the
// fanfare when the game is won, and the switch click only when a switch is
// tapped; all on effect channels, silent when the effects are off.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "answer/CountDownLine.h"
#include "effects/SoundManager.h"
#include "flow/GameDataJson.h"
#include "screens/ResultLosePanel.h"
#include "screens/StartFromToggle.h"

namespace {
struct Effects {
    const char* name;
    bool on;
};

struct NewSoundsTest : MainSceneFixture, ::testing::WithParamInterface<Effects> {
    HeadlessAudio& audio = platform.Audio();
    VoiceId music = 0;

    void Start() {
        Launch();
        ASSERT_FALSE(audio.History().empty());
        music = audio.History().front().voice;
        if (!GetParam().on) scene.sound->CloseSound();
    }

    std::vector<HeadlessAudio::Played> Plays(const std::string& clip) const {
        std::vector<HeadlessAudio::Played> out;
        for (const auto& p : audio.History())
            if (p.clip == clip) out.push_back(p);
        return out;
    }
    // Each play of the clip at the volume the switch gives, on an effect channel.
    void ExpectEffect(const std::string& clip, size_t times) {
        const auto plays = Plays(clip);
        EXPECT_EQ(plays.size(), times) << clip;
        for (const auto& p : plays) {
            EXPECT_EQ(p.volume, GetParam().on ? 1.0f : 0.0f) << clip;
            EXPECT_NE(p.voice, music) << clip << " plays on the music's voice";
        }
    }
};
}  // namespace

TEST_P(NewSoundsTest, PickupsTicksAndTheFanfarePlayAtTheirMoments) {
    Start();
    GameManager* gm = Manager();
    // The last level whose play has animals taking food.
    size_t pickups = 0;
    for (int level = scene.engine->LevelCount(); level > 0 && pickups == 0; --level) {
        audio.ClearHistory();
        gm->Record().CurLevel = level;
        gm->ChangeState(EGameState::Playing);
        ASSERT_TRUE(harness->StepUntil([&] { return gm->GetState() == EGameState::QuestionAnswer; }, 60 * 120));
        pickups = scene.engine->FoodAndAnimalList().size();
        if (pickups == 0) gm->ChangeState(EGameState::Ready);
    }
    ASSERT_GT(pickups, 0u);
    ExpectEffect("Audio/Pickup", pickups);
    EXPECT_TRUE(Plays("Audio/Tick").empty()) << "no tick before the last three seconds";

    // No answer: one tick as each of 3, 2 and 1 shows, a second apart, then time is up.
    auto* line = scene.ui->Top()->GetNode()->GetComponentInChildren<CountDownLine>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return gm->GetState() == EGameState::MaybeLose; }, 60 * 15));
    EXPECT_EQ(line->_CountDownText->text, CountDownLine::kTimeUpText);
    EXPECT_EQ(TextOf("ReasonText"), "时间到");
    ExpectEffect("Audio/Tick", 3);
    const auto ticks = Plays("Audio/Tick");
    ASSERT_EQ(ticks.size(), 3u);
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i].micros - ticks[i - 1].micros, 1'000'000);
    EXPECT_EQ(Plays("Audio/Wrong").front().micros - ticks.back().micros, 1'000'000);

    // Revived, the level is won: the last level ends the game with the fanfare.
    harness->StepSeconds(ResultLosePanel::kIgnoreInputSeconds);  // until the loss screen takes taps
    Tap("ReviveBtn");
    ASSERT_TRUE(harness->StepUntil([&] { return gm->GetState() == EGameState::QuestionAnswer; }, 60 * 120));
    gm->Record().CurLevel = scene.engine->LevelCount();
    ExpectEffect("Audio/Fanfare", 0);
    gm->ChangeState(EGameState::Win);
    ASSERT_EQ(Top(), "ResultWinPanel");
    ExpectEffect("Audio/Fanfare", 1);
}

TEST_P(NewSoundsTest, TheMenuClicksOnlyWhenASwitchIsTapped) {
    KeyValueStore::Main().SetString("GameData", GameDataJson::Serialize({.MaxPassedLevel = 36, .StartLevel = 13}));
    Start();
    harness->StepFrames(3);
    EXPECT_TRUE(Plays("Audio/Switch").empty()) << "the saved switch is turned on without a sound";
    EXPECT_NE(Find("StartFromHeading"), nullptr);
    std::vector<StartFromToggle*> toggles;
    harness->Root().GetComponentsInChildren(toggles, false);
    ASSERT_GE(toggles.size(), 2u);
    PointerScript::Tap(*toggles.front()->GetNode());
    harness->StepFrame();
    ExpectEffect("Audio/Switch", 1);
}

INSTANTIATE_TEST_SUITE_P(Sound, NewSoundsTest, ::testing::Values(Effects{"EffectsOn", true}, Effects{"EffectsOff", false}),
                         [](const auto& info) { return std::string(info.param.name); });
