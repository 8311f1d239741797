// The option's marker lookup, its route lines and its button.
#include "answer/PathQuestionOptionView.h"

#include "answer/AnswerButtonView.h"
#include "field/PathView.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"

void PathQuestionOptionView::Awake() {
    for (Node* marker : _BeginPosList)
        if (marker) mBeginPosDic.emplace(marker->name, marker);
    for (Node* marker : _EndPosList)
        if (marker) mEndPosDic.emplace(marker->name, marker);
    if (_AnswerButtonView)
        if (Button* button = _AnswerButtonView->GetButton()) {
            AnswerButtonView* view = _AnswerButtonView;
            button->onClick.Add([this, view] { OnBtnCilcked(view); });
        }
}

void PathQuestionOptionView::SetData(const Param& param) {
    mParam = param;
    mHasData = true;
    for (const OnePath& path : mParam.PathList) {
        const auto begin = mBeginPosDic.find(path.BeginId);
        const auto end = mEndPosDic.find(path.EndId);
        if (begin == mBeginPosDic.end() || end == mEndPosDic.end()) {
            Log::Error("PathQuestionOptionView: no marker for the route " + path.BeginId + " -> " + path.EndId);
            continue;
        }
        DrawLine(begin->second->Position(), end->second->Position());
    }
}

void PathQuestionOptionView::DrawLine(Vec3 beginPos, Vec3 endPos) {
    Node* node = Resources::Instantiate(_PathViewPrefab, GetNode());
    if (auto* line = node ? node->GetComponent<PathView>() : nullptr) line->SetData(beginPos, endPos, false);
}

void PathQuestionOptionView::OnBtnCilcked(AnswerButtonView* button) {
    if (mParam.Callback) mParam.Callback(mParam.PathList, button);
}

void PathQuestionOptionView::Right() {
    if (_AnswerButtonView) _AnswerButtonView->Right();
}

void PathQuestionOptionView::Wrong() {
    if (_AnswerButtonView) _AnswerButtonView->Wrong();
}
