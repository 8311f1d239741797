// The order replay's slots, filled as the replayed animals appear.
#include "replay/SequenceVideoPanel.h"

#include "answer/AnimalSolt.h"
#include "answer/SequenceQuestionAnswerPanel.h"
#include "field/AnimalView.h"
#include "model/CreateAnimalGameCommand.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

// Shows the order question's answer by filling numbered slots while the recorded level plays.
// Entering the panel stores the question, subscribes to the engine's events and builds the slots;
// each CreateAnimal command then puts one animal into the next free slot. The number of views
// placed so far serves as the index of that slot, so mAnimalViewList and mAnimalSlotList have to
// stay in step. Replay empties the slots but keeps them, and leaving or destroying the panel ends
// the subscription.
void SequenceVideoPanel::OnEnter(const std::any& param) {
    // Has to come before the base call, because VideoPanel::OnEnter runs RefreshQuestion, which
    // reads mQuestion.
    mQuestion = CurrentQuestion<Model::Question::SequenceQuestion>();
    VideoPanel::OnEnter(param);
    // After the play screen's handler: for each command the map acts first.
    Unsubscribe();
    if ((mEngine = Engine())) {
        // The life token is kept beside the raw pointer so that Unsubscribe can tell whether the
        // engine still exists.
        mEngineLife = mEngine->Life();
        mEngine->OnGameEngineEvent.Add(this, &SequenceVideoPanel::GameEngine_OnGameEngineEvent);
    }
    RefreshAnswers();
}

void SequenceVideoPanel::OnExit() {
    VideoPanel::OnExit();
    Unsubscribe();
}

void SequenceVideoPanel::OnDestroy() {
    VideoPanel::OnDestroy();
    Unsubscribe();
}

void SequenceVideoPanel::Unsubscribe() {
    // The engine is touched only while its token is alive. Clearing both fields afterwards makes a
    // second call do nothing, as when OnDestroy follows OnExit.
    if (mEngine && !mEngineLife.expired())
        mEngine->OnGameEngineEvent.Remove(this, &SequenceVideoPanel::GameEngine_OnGameEngineEvent);
    mEngine = nullptr;
    mEngineLife.reset();
}

void SequenceVideoPanel::RefreshQuestion() {
    if (_QuestionText && mQuestion)
        _QuestionText->text = Model::Question::SequenceQuestion::DicWithText[mQuestion->DicKey];
}

void SequenceVideoPanel::RefreshAnswers() {
    mAnimalSlotList.clear();
    if (!mQuestion || !_AnswerContent) return;
    for (size_t i = 0; i < mQuestion->AnimaList.size(); ++i) {
        Node* node = Resources::Instantiate(_AnimalSoltPrefab, _AnswerContent);
        auto* slot = node ? node->GetComponent<AnimalSolt>() : nullptr;
        if (!slot) continue;
        // Slot numbers count from 1, so the slot for i = 0 shows as number 1.
        slot->SetData({AnimalSolt::EType::Answer, static_cast<int32_t>(i + 1)});
        mAnimalSlotList.push_back(slot);
    }
}

void SequenceVideoPanel::GameEngine_OnGameEngineEvent(const Command::GameCommandPtr& obj) {
    if (obj && obj->Head == Command::ECmdHead::CreateAnimal) CreateAnimal(obj);
}

void SequenceVideoPanel::CreateAnimal(const Command::GameCommandPtr& obj) {
    auto body = obj->BodyAs<Command::CreateAnimalGameCommand::Body>();
    if (!body || !body->Animal) return;
    // The play may show more animals than the question asked about: those have no slot.
    const size_t k = mAnimalViewList.size();
    // k is the count of animals already placed: after two, k is 2 and the third slot is next. With
    // three slots, a fourth animal is ignored.
    if (k >= mAnimalSlotList.size()) return;
    Node* node = Resources::Instantiate(_AnimalView, mAnimalSlotList[k]->GetNode());
    auto* view = node ? node->GetComponent<AnimalView>() : nullptr;
    if (!view) return;
    // The view is a child of the slot's node, so a zero local position puts it at the slot's
    // origin.
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale({_AnimalViewScale, _AnimalViewScale, 1.0f});
    view->SetData(AnimalView::Param{body->Animal});
    // Added only after the view is set up, so an animal that could not be shown does not use up a
    // slot.
    mAnimalViewList.push_back(view);
}

void SequenceVideoPanel::Replay() {
    VideoPanel::Replay();
    // The first replayed command comes next frame: the new playback finds every slot empty.
    for (AnimalView* view : mAnimalViewList) GetScene()->Destroy(view->GetNode());
    // With the list empty, k starts from 0 again and no pointer to a destroyed view is kept.
    mAnimalViewList.clear();
}

std::string SequenceVideoPanel::AnswerWords() const {
    auto question = CurrentQuestion<Model::Question::SequenceQuestion>();
    return question ? SequenceQuestionAnswerPanel::AnswerWordsOf(*question) : std::string();
}
