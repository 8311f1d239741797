// The option to tap: the one showing the question's right routes, or another.
#include "app/PathAnswerMoves.h"

#include "answer/AnswerButtonView.h"
#include "answer/PathQuestionAnswerPanel.h"
#include "answer/PathQuestionOptionView.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerScript.h"

namespace {
// Finds the route answer panel in the live scene and taps one of its options. Collect walks the
// tree and skips inactive or dying nodes with all their children; if several panels are live, the
// last in tree order wins. RightView then picks the option whose path is among the question's
// right routes. Move and RightOption both start with these two steps, so they agree on which
// option is right.
void Collect(Node& node, PathQuestionAnswerPanel*& found) {
    if (!node.ActiveSelf() || node.IsDestroyPending()) return;
    if (auto* panel = node.GetComponent<PathQuestionAnswerPanel>()) found = panel;
    for (const auto& child : node.Children()) Collect(*child, found);
}
}  // namespace

namespace {
// Returns the first match, or null. HasData is asked before the path is read, so an option not yet
// filled in is passed over.
PathQuestionOptionView* RightView(PathQuestionAnswerPanel& panel,
                                  const std::vector<Model::Question::PathQuestion::OnePath>& routes) {
    for (PathQuestionOptionView* view : panel._PathQuestionOptionViewList)
        if (view && view->HasData() && Model::Question::PathQuestion::IsListInclude(view->GetPath(), routes))
            return view;
    return nullptr;
}
}  // namespace

Node* PathAnswerMoves::RightOption(Node& root, const Model::Question::PathQuestion& question) {
    PathQuestionAnswerPanel* panel = nullptr;
    Collect(root, panel);
    PathQuestionOptionView* view = panel ? RightView(*panel, question.RightRoutes()) : nullptr;
    return view && view->_AnswerButtonView ? view->_AnswerButtonView->GetNode() : nullptr;
}

AnswerStep PathAnswerMoves::Move(Node& root, const Model::Question::PathQuestion& question, bool right) {
    using Model::Question::PathQuestion;
    PathQuestionAnswerPanel* panel = nullptr;
    Collect(root, panel);
    if (!panel) return AnswerStep::NotShown;
    const std::vector<PathQuestion::OnePath> routes = question.RightRoutes();
    PathQuestionOptionView* rightView = RightView(*panel, routes);
    // Needed for a wrong answer too: until a right option is found, the screen counts as not
    // shown.
    if (!rightView) return AnswerStep::NotShown;
    // A finished panel is not tapped again, so repeated calls are harmless and still report the
    // answer as given.
    if (panel->IsAnswerFinished()) return AnswerStep::Committed;
    PathQuestionOptionView* chosen = right ? rightView : nullptr;
    if (!right)
        for (PathQuestionOptionView* view : panel->_PathQuestionOptionViewList)
            if (view && view->HasData() && view != rightView && !PathQuestion::IsListInclude(view->GetPath(), routes)) {
                chosen = view;
                break;
            }
    // Also reached when a wrong answer was asked for and no option is wrong.
    if (!chosen || !chosen->_AnswerButtonView) return AnswerStep::NotShown;
    PointerScript::Tap(*chosen->_AnswerButtonView->GetNode());
    return AnswerStep::Committed;
}
