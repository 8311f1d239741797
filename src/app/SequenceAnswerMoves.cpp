// Planning the next drag from where the pictures lie now, so that a move
// interrupted by anything (a player's hand, a glide) is simply planned again.
#include "app/SequenceAnswerMoves.h"

#include <algorithm>

#include "answer/AnimalDrag.h"
#include "answer/AnimalSolt.h"
#include "answer/AnswerButtonView.h"
#include "answer/MoveItem.h"
#include "answer/SequenceQuestionAnswerPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerScript.h"

using Model::Animal::EAnimalType;

namespace {
// Each call looks at the live node tree and works out one gesture, keeping no state between calls.
// Move asks Next for a plan and plays it through PointerScript: a drag when both ends are set, a
// tap when only the target is. Next finds the panel with Collect, compares the answer slots with
// the kinds from Wanted, and plans for the first slot that differs, or for the commit button once
// none does.
void Collect(Node& node, SequenceQuestionAnswerPanel*& found) {
    if (!node.ActiveSelf() || node.IsDestroyPending()) return;
    // A later match overwrites an earlier one, so of several live panels the last in depth-first
    // order is used.
    if (auto* panel = node.GetComponent<SequenceQuestionAnswerPanel>()) found = panel;
    for (const auto& child : node.Children()) Collect(*child, found);
}

EAnimalType KindOf(const AnimalDrag& drag) { return drag.Pamra.Animal ? drag.Pamra.Animal->Type : EAnimalType::None; }
}  // namespace

std::vector<EAnimalType> SequenceAnswerMoves::Wanted(const std::vector<EAnimalType>& appeared, bool right) {
    std::vector<EAnimalType> kinds = appeared;
    if (right) return kinds;
    // The first animal exchanged with the first one of another kind.
    for (size_t i = 1; i < kinds.size(); ++i)
        if (kinds[i] != kinds[0]) {
            // With kinds A A B the first difference is at i = 2, which gives B A A.
            std::swap(kinds[0], kinds[i]);
            return kinds;
        }
    return {};
}

AnswerStep SequenceAnswerMoves::Move(Node& root, const Model::Question::SequenceQuestion& question, bool right) {
    const Plan plan = Next(root, question, right);
    if (plan.from && plan.to) PointerScript::Drag(*plan.from, *plan.to);
    else if (plan.to) PointerScript::Tap(*plan.to);
    return plan.step;
}

SequenceAnswerMoves::Plan SequenceAnswerMoves::Next(Node& root, const Model::Question::SequenceQuestion& question,
                                                    bool right) {
    SequenceQuestionAnswerPanel* panel = nullptr;
    Collect(root, panel);
    if (!panel || panel->AnimalDrags().empty()) return {AnswerStep::NotShown};
    if (panel->IsAnswerFinished()) return {AnswerStep::Committed};
    // While a picture is moving or held, the slots are not compared. The plan has no nodes, so
    // Move makes no gesture.
    for (AnimalDrag* drag : panel->AnimalDrags())
        if (auto* move = drag->GetNode()->GetComponent<MoveItem>(); move && (move->IsMoving() || move->IsDragging()))
            return {AnswerStep::Acted};

    const std::vector<EAnimalType> wanted = Wanted(question.RightOrder(), right);
    if (wanted.empty()) {
        Log::Info("autoplay: every order of these animals is right; the answer is left to the time-out");
        return {AnswerStep::Committed};
    }
    const std::vector<AnimalSolt*> slots = panel->AnswerSolts();
    for (size_t k = 0; k < slots.size() && k < wanted.size(); ++k) {
        AnimalDrag* in = panel->DragIn(*slots[k]);
        if (in && KindOf(*in) == wanted[k]) continue;
        // A picture of the wanted kind that is not already right in an earlier slot.
        AnimalDrag* pick = nullptr;
        for (AnimalDrag* drag : panel->AnimalDrags()) {
            if (KindOf(*drag) != wanted[k]) continue;
            const auto& at = drag->SlotParam();
            // Slots before k already matched on this pass, so their pictures must stay. For A A B
            // with an A in slot 0 and slot 1 empty, that A is passed over and the other one is
            // picked.
            const bool settled = at && at->Type == AnimalSolt::EType::Answer && at->Idx <= static_cast<int32_t>(k);
            if (!settled) {
                pick = drag;
                break;
            }
        }
        if (!pick) return {AnswerStep::Committed};  // the screen shows other animals than asked: nothing to do
        return {AnswerStep::Acted, pick->GetNode(), slots[k]->GetNode()};
    }
    Button* commit = panel->_CommitBtn ? panel->_CommitBtn->GetButton() : nullptr;
    // All slots are right but the button cannot be pressed yet: no tap, and the step is not
    // Committed.
    if (!commit || !commit->interactable) return {AnswerStep::Acted};
    return {AnswerStep::Committed, nullptr, commit->GetNode()};
}
