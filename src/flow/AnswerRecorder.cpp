// The answers, taken from the state changes around QuestionAnswer.
#include "flow/AnswerRecorder.h"

#include "content/QuestionKind.h"
#include "flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

AnswerRecorder::~AnswerRecorder() {
    if (mSubscribed && GameManager::Instance() == mSubscribed) {
        mSubscribed->OnStateChanged.Remove(this, &AnswerRecorder::OnStateChanged);
        mSubscribed->OnAnswered.Remove(this, &AnswerRecorder::OnAnswered);
    }
}

void AnswerRecorder::Awake() {
    if (!ClaimInstance("AnswerRecorder")) return;
    mHistory.Load();
    _GameManager->OnStateChanged.Add(this, &AnswerRecorder::OnStateChanged);
    _GameManager->OnAnswered.Add(this, &AnswerRecorder::OnAnswered);
    mSubscribed = _GameManager;
}

void AnswerRecorder::OnAnswered(const nlohmann::json& chosen) {
    if (!mAsked || mAsked->answeredMicros) return;
    mAsked->answeredMicros = Clock::Main().NowMicros();
    mAsked->chosen = chosen;
}

void AnswerRecorder::OnStateChanged(EGameState from, EGameState to) {
    GameManager* gm = _GameManager;
    if (to == EGameState::QuestionAnswer) {
        mAsked.reset();
        // A change that already moved on (a level with no question) is not an asked question.
        ::GameEngine* engine = gm->GameEngine();
        if (gm->GetState() != EGameState::QuestionAnswer || !engine || !engine->GameQuestion) return;
        const QuestionKind* kind = QuestionKinds::Find(engine->GameQuestion->Kind);
        if (!kind) return;
        // A level is named by its place in the content's level list, whatever the mode plays.
        const int32_t level = gm->Mode().ListLevel(gm->Record().GetCurLevel());
        mAsked = Asked{level, kind->Id, gm->Record().CurSorce,
                       engine->LevelCfg ? engine->LevelCfg->GetSorce() : 0, Clock::Main().NowMicros(), std::nullopt, nullptr};
        return;
    }
    if (from != EGameState::QuestionAnswer || !mAsked) return;
    if (to != EGameState::Win && to != EGameState::MaybeLose) return;
    const bool right = to == EGameState::Win;
    AnswerRecord r;
    r.Date = CivilDate::Today();
    r.Level = mAsked->level;
    r.Kind = mAsked->kind;
    r.Result = right ? EAnswerResult::Right
                     : (gm->LoseReason == ELoseReason::TimeUp ? EAnswerResult::TimeOut : EAnswerResult::Wrong);
    const int64_t end = mAsked->answeredMicros ? *mAsked->answeredMicros : Clock::Main().NowMicros();
    r.Seconds = static_cast<float>(static_cast<double>(end - mAsked->startMicros) / Clock::kMicrosPerSecond);
    r.Seed = Random::CurrentSeed();
    r.Sorce = mAsked->sorceBefore + (right ? mAsked->add : 0);
    // A practice run of the daily parade is not the day's.
    r.Daily = gm->InDaily() && gm->Daily()->Counts();
    const nlohmann::json chosen = right || r.Result == EAnswerResult::Wrong ? mAsked->chosen : nlohmann::json();
    mAsked.reset();
    mHistory.Append(r);
    Answered(r, chosen);
}
