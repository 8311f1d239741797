// The order question's slots and pictures, the commit button's state and the
// judging of a committed order.
#include "answer/SequenceQuestionAnswerPanel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "answer/AnimalDrag.h"
#include "answer/AnimalSolt.h"
#include "answer/AnswerButtonView.h"
#include "answer/MoveItem.h"
#include "config/GameDefine.h"
#include "model/AnimalName.h"
#include "panels/TransformExtension.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Model::Animal::AnimalName;
using Model::Question::SequenceQuestion;

namespace {
// The slots under `content`, leaving out those already marked for destruction. BuildSolts destroys
// the old row and fills a new one in the same call, so old slots may still hang there and would be
// counted twice. A null `content` gives an empty list.
std::vector<AnimalSolt*> SoltsOf(Node* content) {
    std::vector<AnimalSolt*> all, live;
    if (content) content->GetComponentsInChildren(all);
    for (AnimalSolt* s : all)
        if (!s->GetNode()->IsDestroyPending()) live.push_back(s);
    return live;
}
}  // namespace

void SequenceQuestionAnswerPanel::OnEnter(const std::any& param) {
    QuestionAnswerPanel::OnEnter(param);
    if (_CommitBtn) {
        if (Button* button = _CommitBtn->GetButton()) {
            // Off until AnimlDragChangedCallback finds every picture in an answer slot.
            button->interactable = false;
            AnswerButtonView* commit = _CommitBtn;
            button->onClick.Add([this, commit] { OnCommitBtnClicked(commit); });
        }
        _CommitBtn->SetText("确定");
    }
    mQuestion = CurrentQuestion<SequenceQuestion>();
    // Without a question no slots or pictures are built, and the commit button stays off.
    if (!mQuestion) return;
    Log::Info("顺序问题答案：");
    for (const auto& animal : mQuestion->AnimaList)
        if (animal) Log::Info(AnimalName::ByType(animal->Type));
    RefreshQuestion();
    RefreshAnswers();
    RefreshOptions();
    // Started last, because the pictures are laid over the option slots that RefreshOptions has
    // just built.
    StartRoutine(RefreshAnimalDrags());
}

void SequenceQuestionAnswerPanel::RefreshQuestion() {
    if (_QuestionText) _QuestionText->text = FormatText(SequenceQuestion::DicWithText[mQuestion->DicKey], {});
}

// Fills one row with a slot per asked animal, so both rows are as long as the right order. `type`
// is a plain integer because the header only forward-declares AnimalSolt and cannot name its
// nested EType. Three animals and kAnswerSoltName give AnswerSolt_1 to AnswerSolt_3.
void SequenceQuestionAnswerPanel::BuildSolts(Node* content, int32_t type, const char* name) {
    if (!content) return;
    Extensions::TransformExtension::DestroyChildren(content);
    for (size_t i = 0; i < mQuestion->AnimaList.size(); ++i) {
        Node* node = Resources::Instantiate(_AnimalSoltPrefab, content);
        auto* slot = node ? node->GetComponent<AnimalSolt>() : nullptr;
        if (!slot) {
            Log::Error("SequenceQuestionAnswerPanel: no slot template at \"" + _AnimalSoltPrefab + "\"");
            return;
        }
        // Numbers start at 1 in both rows, so a number alone does not tell an answer slot from an
        // option slot; the type has to be compared too.
        const int32_t idx = static_cast<int32_t>(i) + 1;
        node->name = name + std::to_string(idx);
        slot->SetData({static_cast<AnimalSolt::EType>(type), idx});
    }
}

void SequenceQuestionAnswerPanel::RefreshAnswers() {
    BuildSolts(_AnswerContent, static_cast<int32_t>(AnimalSolt::EType::Answer), kAnswerSoltName);
}

void SequenceQuestionAnswerPanel::RefreshOptions() {
    BuildSolts(_OptionRootContent, static_cast<int32_t>(AnimalSolt::EType::Option), kOptionSoltName);
}

Routine SequenceQuestionAnswerPanel::RefreshAnimalDrags() {
    co_await NextFrame{};  // the rows have their places from this frame on
    if (_AnimalDragContent) Extensions::TransformExtension::DestroyChildren(_AnimalDragContent);
    mAnimalDragList.clear();
    const std::vector<AnimalSolt*> options = OptionSolts();
    // The shuffle may happen to give the right order; that solves nothing, because pictures in
    // option slots keep the commit button off.
    const auto shuffled = Shuffle(mQuestion->AnimaList);
    // Stops at the shorter list, so each picture has a slot of its own to lie on.
    for (size_t i = 0; i < shuffled.size() && i < options.size() && _AnimalDragContent; ++i) {
        Node* node = Resources::Instantiate(_AnimalDragPrefab, _AnimalDragContent);
        auto* drag = node ? node->GetComponent<AnimalDrag>() : nullptr;
        if (!drag) {
            Log::Error("SequenceQuestionAnswerPanel: no picture template at \"" + _AnimalDragPrefab + "\"");
            break;
        }
        node->name = kAnimalDragName + std::to_string(i + 1);
        // The callback lets every picture report a change, which is how the commit button follows
        // the player's moves.
        drag->SetData({shuffled[i], [this] { AnimlDragChangedCallback(); }});
        Node* slot = options[i]->GetNode();
        Log::Info(fmt::format("option slot {0}: {1},{2}", i + 1, slot->LocalPosition().x, slot->LocalPosition().y));
        // A row scaled down to fit the screen scales its pictures alike.
        const Vec3 slotScale = slot->LossyScale(), contentScale = _AnimalDragContent->LossyScale();
        // Local scale times the content's scale must give the row's scale. A row at 0.8 under a
        // content at 1.0 turns a picture of scale 1 into 0.8; if the content is at 0.8 as well,
        // the ratio is 1 and nothing changes. The check avoids a division by zero.
        if (contentScale.x != 0 && contentScale.y != 0)
            node->SetLocalScale({node->LocalScale().x * slotScale.x / contentScale.x,
                                 node->LocalScale().y * slotScale.y / contentScale.y, 1});
        if (auto* move = node->GetComponent<MoveItem>()) move->PlaceAt(slot->Position(), false);
        else node->SetPosition(slot->Position());
        // Added only once it is set up and placed, since the other methods take each entry's node
        // and data for granted.
        mAnimalDragList.push_back(drag);
    }
    AnimlDragChangedCallback();
}

// One picture in no slot, or in an option slot, is enough to turn the button off, so the search
// stops at the first.
void SequenceQuestionAnswerPanel::AnimlDragChangedCallback() {
    bool all = true;
    for (const AnimalDrag* drag : mAnimalDragList) {
        if (!drag->SlotParam() || drag->SlotParam()->Type == AnimalSolt::EType::Option) {
            all = false;
            break;
        }
    }
    if (Button* button = _CommitBtn ? _CommitBtn->GetButton() : nullptr) button->interactable = all;
}

// Reads the player's order by sorting a copy, so mAnimalDragList keeps its creation order. With
// dog, rabbit and panda created in that order and lying in slots 3, 1 and 2, the result is rabbit,
// panda, dog. Only the number is compared, not the row, so the result is the player's answer only
// when all pictures lie in answer slots, which the commit button requires.
std::vector<SequenceQuestionAnswerPanel::EAnimalType> SequenceQuestionAnswerPanel::GetOptionAnswerList() const {
    std::vector<AnimalDrag*> sorted = mAnimalDragList;
    const auto idx = [](const AnimalDrag* d) {
        // The largest integer sorts pictures without a slot to the end, where the stable sort
        // keeps them in creation order.
        return d->SlotParam() ? d->SlotParam()->Idx : std::numeric_limits<int32_t>::max();
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const AnimalDrag* a, const AnimalDrag* b) { return idx(a) < idx(b); });
    std::vector<EAnimalType> kinds;
    for (const AnimalDrag* d : sorted)
        if (d->Pamra.Animal) kinds.push_back(d->Pamra.Animal->Type);
    return kinds;
}

std::vector<SequenceQuestionAnswerPanel::EAnimalType> SequenceQuestionAnswerPanel::GetAnswerList() const {
    return mQuestion ? mQuestion->RightOrder() : std::vector<EAnimalType>{};
}

// Compares length as well as kinds, position by position; two animals of one kind may swap places
// without making the order wrong.
bool SequenceQuestionAnswerPanel::IsListEqual(const std::vector<EAnimalType>& list1,
                                              const std::vector<EAnimalType>& list2) {
    return list1 == list2;
}

void SequenceQuestionAnswerPanel::OnCommitBtnClicked(AnswerButtonView* button) {
    if (!mQuestion) return;
    // Read once, so that the verdict and the answer passed to the listeners come from the same
    // order.
    const std::vector<EAnimalType> order = GetOptionAnswerList();
    Commit(button, IsListEqual(order, GetAnswerList()), Model::Question::SequenceQuestion::ChosenOf(order));
}

// Replaces the base sequence because the right answer here is an arrangement of pictures, not a
// button to mark. The two half waits together make up the one duration.
Routine SequenceQuestionAnswerPanel::PlayerWrongAnimaltion(AnswerButtonView* btn) {
    PlayAnswerAudio(false);
    if (btn) btn->Wrong();
    // The right order comes within the wait the screen always had before MaybeLose.
    co_await WaitSeconds{GameDefine::SHOW_RIGHT_ANSWER_AFTER_DURATION / 2};
    ShowRightAnswer();
    co_await WaitSeconds{GameDefine::SHOW_RIGHT_ANSWER_AFTER_DURATION / 2};
    RequestState(EGameState::MaybeLose);
}

// Also reached from DelayLose, when pictures may still lie anywhere. `left` holds the pictures not
// yet given to a slot. Say the right order is panda, rabbit, dog and the player laid panda, dog,
// rabbit: slot 1 keeps its panda, slot 2 takes the rabbit, and slot 3 gets the dog, the only one
// left.
void SequenceQuestionAnswerPanel::ShowRightAnswer() {
    const std::vector<EAnimalType> right = GetAnswerList();
    const std::vector<AnimalSolt*> slots = AnswerSolts();
    std::vector<AnimalDrag*> left = mAnimalDragList;
    for (size_t i = 0; i < right.size() && i < slots.size(); ++i) {
        // The picture already in the slot stays when it is right there.
        AnimalDrag* resting = DragIn(*slots[i]);
        auto it = std::find(left.begin(), left.end(), resting);
        // The resting picture is passed over when there is none, when an earlier slot has already
        // taken it, or when its kind is wrong. The first unused picture of the right kind is taken
        // instead.
        if (!resting || it == left.end() || !resting->Pamra.Animal || resting->Pamra.Animal->Type != right[i])
            it = std::find_if(left.begin(), left.end(),
                              [&](AnimalDrag* d) { return d->Pamra.Animal && d->Pamra.Animal->Type == right[i]; });
        // No unused picture of this kind exists, so the slot is left as it is and the next one is
        // tried.
        if (it == left.end()) continue;
        if (auto* move = (*it)->GetNode()->GetComponent<MoveItem>()) move->PlaceAt(slots[i]->GetNode()->Position(), true);
        // Each picture serves one slot only; without this, two animals of one kind would both pick
        // the same picture. It comes after the move, which still needs the iterator.
        left.erase(it);
    }
}

std::string SequenceQuestionAnswerPanel::RightAnswerWords() const {
    return mQuestion ? AnswerWordsOf(*mQuestion) : std::string();
}

// Static, so the words can be made from a question without a screen.
std::string SequenceQuestionAnswerPanel::AnswerWordsOf(const SequenceQuestion& question) {
    std::string words;
    for (const auto& animal : question.AnimaList) {
        if (!animal) continue;
        // Tests the text so far rather than the position, so that a skipped null animal at the
        // front leaves no leading separator.
        if (!words.empty()) words += "、";
        words += AnimalName::ByType(animal->Type);
    }
    return words;
}

// Called from TakeAnswer, after a commit and after the time-out alike, so the player no longer
// moves pictures while the right order is being laid out.
void SequenceQuestionAnswerPanel::OnAnswerFinished() {
    // A drag still under way when the answer is given goes back on release.
    for (AnimalDrag* drag : mAnimalDragList)
        if (auto* move = drag->GetNode()->GetComponent<MoveItem>()) move->interactable = false;
}

// Sorted by number because ShowRightAnswer pairs slot i with the i-th kind of the right order.
std::vector<AnimalSolt*> SequenceQuestionAnswerPanel::AnswerSolts() const {
    std::vector<AnimalSolt*> slots = SoltsOf(_AnswerContent);
    std::stable_sort(slots.begin(), slots.end(),
                     [](const AnimalSolt* a, const AnimalSolt* b) { return a->GetParam().Idx < b->GetParam().Idx; });
    return slots;
}

std::vector<AnimalSolt*> SequenceQuestionAnswerPanel::OptionSolts() const { return SoltsOf(_OptionRootContent); }

// Compares whole slot parameters, since number 1 occurs in both rows. Null when no picture reports
// this slot.
AnimalDrag* SequenceQuestionAnswerPanel::DragIn(const AnimalSolt& slot) const {
    for (AnimalDrag* drag : mAnimalDragList)
        if (drag->SlotParam() && *drag->SlotParam() == slot.GetParam()) return drag;
    return nullptr;
}
