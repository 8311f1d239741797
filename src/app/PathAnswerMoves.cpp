// The option to tap, found through the screen's own judging of sets.
#include "app/PathAnswerMoves.h"

#include "answer/AnswerButtonView.h"
#include "answer/PathQuestionAnswerPanel.h"
#include "answer/PathQuestionOptionView.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerScript.h"

namespace {
void Collect(Node& node, PathQuestionAnswerPanel*& found) {
    if (!node.ActiveSelf() || node.IsDestroyPending()) return;
    if (auto* panel = node.GetComponent<PathQuestionAnswerPanel>()) found = panel;
    for (const auto& child : node.Children()) Collect(*child, found);
}
}  // namespace

AnswerStep PathAnswerMoves::Move(Node& root, const Model::Question::PathQuestion& question, bool right) {
    (void)question;
    PathQuestionAnswerPanel* panel = nullptr;
    Collect(root, panel);
    PathQuestionOptionView* rightView = panel ? panel->RightOptionView() : nullptr;
    if (!rightView) return AnswerStep::NotShown;
    if (panel->IsAnswerFinished()) return AnswerStep::Committed;
    PathQuestionOptionView* chosen = right ? rightView : nullptr;
    if (!right)
        for (PathQuestionOptionView* view : panel->_PathQuestionOptionViewList)
            if (view && view->HasData() && view != rightView &&
                !PathQuestionAnswerPanel::IsListInclude(view->GetPath(), panel->RightPathList())) {
                chosen = view;
                break;
            }
    if (!chosen || !chosen->_AnswerButtonView) return AnswerStep::NotShown;
    PointerScript::Tap(*chosen->_AnswerButtonView->GetNode());
    return AnswerStep::Committed;
}
