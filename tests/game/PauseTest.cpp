// The pause card on the real main scene: the pause button, Escape and the
// window losing focus open it in the parade and in the question; while it is up
// no game time passes, nothing on the map moves and the map is covered; after
// continuing, the level's recording, its question time-out and its clock run as
// in a play without a pause. The music holds while the card is up and goes on
// after, never from its top. Its back-to-menu button ends the level at once.
#include "MainSceneFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/GameEngine.h"
#include "platform/backend/KeyQueue.h"
#include "platform/core/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scene/Theme.h"
#include "effects/SoundManager.h"

namespace {
// Where a level's play is paused, and how.
struct PauseCase {
    const char* name;
    EGameState in;  // Playing (the parade) or QuestionAnswer
    int afterFrames;  // frames into that state
    std::function<void(MainSceneFixture&)> press;
};

// What must come out the same whether or not the level was paused.
struct Trace {
    std::vector<int64_t> stamps;  // the recorded commands' game-time stamps
    int64_t questionAt = -1;      // game time when the question came
    int64_t lostAt = -1;          // game time when it timed out
    bool operator==(const Trace&) const = default;
};

struct PauseTest : MainSceneFixture, ::testing::WithParamInterface<PauseCase> {
    PauseTest() { KeyQueue::Main().Clear(); }
    ~PauseTest() override {
        KeyQueue::Main().Clear();
        Clock::Main().SetPaused(false);
    }

    // Every node's world position under the play screen and the panels above it.
    std::vector<Vec3> Positions() {
        std::vector<Vec3> out;
        std::function<void(const Node&)> walk = [&](const Node& n) {
            out.push_back(n.Position());
            for (const auto& child : n.Children()) walk(*child);
        };
        for (auto* panel : scene.ui->Stack()) walk(*panel->GetNode());
        return out;
    }

    // The music's voice now, and how often the music was started.
    HeadlessAudio::VoiceState Music() {
        return platform.Audio().Voice(platform.Audio().LastVoiceOf(scene.sound->_BgmAudio));
    }
    size_t MusicPlays() { return platform.Audio().PlaysOf(scene.sound->_BgmAudio); }

    bool StepUntilState(EGameState state, int maxFrames = 60 * 120) {
        return harness->StepUntil([&] { return Manager()->GetState() == state; }, maxFrames);
    }

    // Plays level 1 from the menu until its question times out, pausing as `how` says.
    Trace Play(const PauseCase* how) {
        Launch();
        Tap("StartBtn");
        Trace trace;
        for (EGameState phase : {EGameState::Playing, EGameState::QuestionAnswer}) {
            if (how && how->in == phase) {
                harness->StepFrames(how->afterFrames);
                PauseAndCheck(*how);
            }
            const EGameState next = phase == EGameState::Playing ? EGameState::QuestionAnswer : EGameState::MaybeLose;
            EXPECT_TRUE(StepUntilState(next)) << "stuck in " << ToString(Manager()->GetState());
            (phase == EGameState::Playing ? trace.questionAt : trace.lostAt) = Clock::Main().NowMicros();
        }
        for (const auto& cmd : scene.engine->VideoCmdList()) trace.stamps.push_back(cmd->DateTime);
        return trace;
    }

    void PauseAndCheck(const PauseCase& how) {
        const EGameState state = Manager()->GetState();
        ASSERT_EQ(state, how.in);
        how.press(*this);
        harness->StepFrame();
        ASSERT_EQ(Top(), "PausePanel");
        EXPECT_TRUE(Clock::Main().IsPaused());
        EXPECT_TRUE(Music().playing && Music().paused) << "the music holds while paused";
        const size_t musicPlays = MusicPlays();
        const int64_t now = Clock::Main().NowMicros();
        const size_t commands = scene.engine->VideoCmdList().size();
        harness->StepFrame();
        const std::vector<Vec3> still = Positions();

        // The card hides the map: at the map's centre the card and its opaque cover lie above everything else.
        Node* map = Find("MapView");
        ASSERT_NE(map, nullptr);
        const auto hits = scene.canvas->Raycast(PointerScript::ScreenCenter(*map));
        Node* pause = scene.ui->Top()->GetNode();
        auto inPause = [pause](const Node* n) {
            for (; n; n = n->Parent())
                if (n == pause) return true;
            return false;
        };
        size_t cover = 0;
        while (cover < hits.size() && inPause(hits[cover].node) && hits[cover].node->name != "Cover") ++cover;
        ASSERT_LT(cover, hits.size());
        EXPECT_TRUE(inPause(hits[cover].node));
        EXPECT_EQ(hits[cover].node->GetComponent<Image>()->color.a, 255);

        harness->StepSeconds(30);
        EXPECT_EQ(Clock::Main().NowMicros(), now) << "no game time passes while paused";
        EXPECT_EQ(scene.engine->VideoCmdList().size(), commands);
        EXPECT_EQ(Positions(), still) << "nothing moves while paused";
        EXPECT_EQ(Manager()->GetState(), state);
        // Focus lost again, or the pause button under the card: still one card.
        KeyQueue::Main().FocusLost();
        harness->StepFrame();
        EXPECT_EQ(scene.ui->Stack().back()->GetNode()->name, "PausePanel");
        EXPECT_EQ(scene.ui->Stack().size(), state == EGameState::Playing ? 2u : 3u);
        if (how.name[0] == 'E') KeyQueue::Main().Down(Key::Escape);
        else PointerScript::Tap(*Find("ResumeBtn"));
        harness->StepFrame();
        EXPECT_NE(Top(), "PausePanel");
        EXPECT_FALSE(Clock::Main().IsPaused());
        EXPECT_TRUE(Music().playing && !Music().paused) << "the music goes on after the pause";
        EXPECT_EQ(MusicPlays(), musicPlays) << "from where it was held";
    }
};

void PressEscape(MainSceneFixture&) { KeyQueue::Main().Down(Key::Escape); }
void LoseFocus(MainSceneFixture&) { KeyQueue::Main().FocusLost(); }
void TapPause(MainSceneFixture& f) {
    Node* button = f.Find("PauseBtn");
    ASSERT_NE(button, nullptr);
    PointerScript::Tap(*button);
}
}  // namespace

TEST_P(PauseTest, GameTimeStandsStillAndTheLevelGoesOnAsWithoutAPause) {
    const Trace unpaused = Play(nullptr);
    ASSERT_GT(unpaused.stamps.size(), 3u);
    const Trace paused = Play(&GetParam());
    EXPECT_EQ(paused, unpaused);
}

// A name starting with E resumes with Escape, any other with the continue button.
INSTANTIATE_TEST_SUITE_P(Pause, PauseTest,
                         ::testing::Values(PauseCase{"EscapeInTheParade", EGameState::Playing, 200, PressEscape},
                                           PauseCase{"ButtonInTheParade", EGameState::Playing, 401, TapPause},
                                           PauseCase{"FocusLostAtTheFirstFrame", EGameState::Playing, 0, LoseFocus},
                                           PauseCase{"FocusLostInTheQuestion", EGameState::QuestionAnswer, 100,
                                                     LoseFocus},
                                           PauseCase{"EscapeInTheQuestion", EGameState::QuestionAnswer, 31,
                                                     PressEscape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseTest, BackToTheMenuEndsTheLevelThatFrame) {
    Launch();
    Tap("StartBtn");
    harness->StepFrames(400);
    ASSERT_EQ(Manager()->GetState(), EGameState::Playing);
    ASSERT_TRUE(scene.engine->IsPlaying());
    KeyQueue::Main().Down(Key::Escape);
    harness->StepFrame();
    EXPECT_TRUE(Music().paused);
    Tap("BackMenuBtn");
    EXPECT_EQ(Manager()->GetState(), EGameState::Ready);
    EXPECT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(scene.ui->Stack().size(), 1u);
    EXPECT_FALSE(Clock::Main().IsPaused());
    EXPECT_TRUE(Music().playing && !Music().paused) << "the menu has its music";
    EXPECT_FALSE(scene.engine->IsPlaying());
    const size_t commands = scene.engine->VideoCmdList().size();
    harness->StepSeconds(20);
    EXPECT_EQ(scene.engine->VideoCmdList().size(), commands) << "the play raises nothing under the menu";
    EXPECT_EQ(Find("MapView"), nullptr);
    // The menu's own Escape and focus loss do nothing.
    KeyQueue::Main().Down(Key::Escape);
    KeyQueue::Main().FocusLost();
    harness->StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
}

TEST_F(PauseTest, NoPauseOverTheLossScreen) {
    Launch();
    Tap("StartBtn");
    ASSERT_TRUE(StepUntilState(EGameState::MaybeLose));
    harness->StepFrames(5);
    const std::string top = Top();
    KeyQueue::Main().FocusLost();
    KeyQueue::Main().Down(Key::Escape);
    harness->StepFrame();
    EXPECT_EQ(Top(), top);
    EXPECT_FALSE(Clock::Main().IsPaused());
}
