// The gate before a level starts, the pages due and what is kept once they are passed.
#include "flow/IntroCards.h"

#include <fmt/format.h>

#include "content/QuestionKind.h"
#include "flow/AnswerRecorder.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"

// Holds back a level's start until the cards due for it have been passed. Awake hangs Hold on the
// manager's StartGate; Hold asks Due for the pages, pushes their screen and returns true to keep
// the request waiting. Passed marks the cards seen, closes the screen and requests the same state
// again. mSeen has to be updated before that second request, or the gate would find the same cards
// due. The destructor unhooks the gate only while its manager is still the current instance.
IntroCards::~IntroCards() {
    if (_GameManager && GameManager::Instance() == _GameManager) _GameManager->StartGate = nullptr;
}

void IntroCards::Awake() {
    mSeen = IntroCardsSeen::Load();
    _GameManager->StartGate = [this](EGameState state) { return Hold(state); };
}

IntroCardPage IntroCards::FirstStartPage() {
    return {.Title = "怎么玩",
            .Name = "",
            .Text = "动物们一只接一只走过草地，走完后有一道限时题，问你刚才看到了什么。",
            .Picture = "LoopPicture",
            .Skippable = true};
}

// One answer of this kind in the history is as good as a card seen. Without a recorder only the
// stored record decides.
bool IntroCards::HasMet(KindId kind) const {
    if (mSeen.HasSeen(kind)) return true;
    AnswerRecorder* recorder = AnswerRecorder::Instance();
    if (!recorder) return false;
    for (const AnswerRecord& answer : recorder->History().Answers())
        if (answer.Kind == kind) return true;
    return false;
}

bool IntroCards::HasPlayed() const {
    if (mSeen.FirstStart) return true;
    AnswerRecorder* recorder = AnswerRecorder::Instance();
    return recorder && !recorder->History().Answers().empty();
}

std::vector<IntroCardPage> IntroCards::Due(EGameState state, KindId* kindOut) const {
    std::vector<IntroCardPage> pages;
    const ::GameEngine* engine = _GameManager->GameEngine();
    if (!engine || engine->IsMaxLevel()) return pages;
    // For a new player whose next question has an unseen intro, Playing gives two pages and Revive
    // only the kind's page.
    if (state == EGameState::Playing && !HasPlayed()) pages.push_back(FirstStartPage());
    const QuestionCfgPtr cfg = engine->NextQuestionCfg();
    const QuestionKind* kind = cfg ? QuestionKinds::Of(*cfg) : nullptr;
    if (kind && !kind->IntroText.empty() && !HasMet(kind->Id)) {
        pages.push_back({.Title = "新题型",
                         .Name = std::string(kind->Id.Name()),
                         .Text = std::string(kind->IntroText),
                         .Picture = std::string(kind->Picture.Name),
                         .Skippable = false});
        if (kindOut) *kindOut = kind->Id;
    }
    return pages;
}

bool IntroCards::Hold(EGameState state) {
    // A second request while the cards are up waits for them too.
    if (mShowing) return true;
    KindId kind;
    std::vector<IntroCardPage> pages = Due(state, &kind);
    if (pages.empty()) return false;
    EasyUIManager::UIManager* ui = _GameManager->UIManager();
    if (!ui) return false;
    // Due puts the first-start page in front and makes no other page Skippable, so the front page
    // tells whether it is included. This is read before pages is moved into param.
    const bool firstStart = pages.front().Skippable;
    for (const IntroCardPage& page : pages)
        Log::Info(fmt::format("IntroCard {0}", page.Name.empty() ? page.Title : page.Title + " " + page.Name));
    IntroCardPanelParam param{std::move(pages),
                              [this, state, firstStart, kind](bool skipped) { Passed(state, firstStart, kind, skipped); }};
    // Set before the push, because Passed ignores a Done that comes while mShowing is false.
    mShowing = true;
    if (!ui->PushUIPanel(kPanelName, param)) {
        // Without its screen no card can be passed: the level starts as it would have.
        Log::Error("IntroCards: the intro card screen cannot be shown; the level starts without it");
        mShowing = false;
        return false;
    }
    return true;
}

void IntroCards::Passed(EGameState state, bool firstStart, KindId kind, bool skipped) {
    if (!mShowing) return;
    mShowing = false;
    if (skipped) {
        Log::Info("IntroCard skipped: no more intro cards");
        mSeen.SeeAll();
    } else {
        if (firstStart) mSeen.FirstStart = true;
        if (!kind.Empty()) mSeen.See(kind);
    }
    mSeen.Save();
    if (EasyUIManager::UIManager* ui = _GameManager->UIManager()) ui->PopUIPanel();
    _GameManager->ChangeState(state);
}
