// The option's marker lookup, its route lines in their colours, its button, and
// the press-and-hold that enlarges the card.
#include "answer/PathQuestionOptionView.h"

#include "answer/AnswerButtonView.h"
#include "field/PathView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Polyline.h"

namespace {
// Draws an option's routes between its markers and tells a tap on the card from a hold. Awake
// indexes the markers by name, and SetData needs those maps to turn each route's ids into line
// ends. Update polls the button each frame, times the press and enlarges or shrinks the card. A
// click arrives separately through OnBtnCilcked, and the flag set on enlarging is what stops the
// release of a hold from choosing the card.
int IndexOf(const std::vector<Node*>& markers, const std::string& name) {
    for (size_t i = 0; i < markers.size(); ++i)
        if (markers[i] && markers[i]->name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

void PathQuestionOptionView::Awake() {
    // emplace keeps the first marker of a name and ignores later ones, which agrees with IndexOf,
    // so a line and its colour refer to the same marker.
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

void PathQuestionOptionView::Update() {
    Button* button = _AnswerButtonView ? _AnswerButtonView->GetButton() : nullptr;
    if (!button) return;
    const PointerState state = button->State();
    // Pressed, or pressed and moved off the card: the gesture goes on either way.
    const bool down = state == PointerState::Pressed || state == PointerState::Released;
    const int64_t now = Clock::Main().NowMicros();
    if (!down) {
        // A click that ended the press came before this update, in the input step.
        mPressedAt = -1;
        // Cleared here as well as in the click handler, because a hold let go off the card may
        // bring no click; a flag left set would swallow the next tap.
        mSwallowClick = false;
        if (mEnlarged) Enlarge(false);
        return;
    }
    // Time counts from the first update that sees the press, and only once per press, since the
    // value then stays at 0 or above until release.
    if (mPressedAt < 0) mPressedAt = now;
    if (!mEnlarged && mHasData &&
        static_cast<double>(now - mPressedAt) >= static_cast<double>(_HoldSeconds) * Clock::kMicrosPerSecond)
        Enlarge(true);
}

void PathQuestionOptionView::Enlarge(bool enlarged) {
    Node* card = _AnswerButtonView ? _AnswerButtonView->GetNode() : nullptr;
    if (!card) return;
    mMove.Kill();
    mScale.Kill();
    if (enlarged) {
        // Position and sibling index are read before the card is moved, as they are the only way
        // back. With the default times a new hold (0.35 s) outlasts the shrinking (0.15 s), so the
        // card is at rest again when they are read.
        mRestPosition = card->LocalPosition();
        mRestSibling = card->SiblingIndex();
        card->SetAsLastSibling();  // in front of the other cards
        mMove = Tween::LocalMove(card, _HoldPosition, kHoldTweenSeconds);
        mScale = Tween::Scale(card, _HoldScale, kHoldTweenSeconds);
        // The release that ends this press chooses nothing.
        mSwallowClick = true;
    } else {
        card->SetSiblingIndex(mRestSibling);
        mMove = Tween::LocalMove(card, mRestPosition, kHoldTweenSeconds);
        mScale = Tween::Scale(card, 1.0f, kHoldTweenSeconds);
    }
    mEnlarged = enlarged;
}

// Call it after Awake, and once per view: the lines are added as child nodes and none from an
// earlier call are removed.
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
        DrawLine(begin->second->Position(), end->second->Position(), RouteColor(path));
    }
}

const Color* PathQuestionOptionView::RouteColor(const OnePath& path) const {
    const int begin = IndexOf(_BeginPosList, path.BeginId);
    const int end = IndexOf(_EndPosList, path.EndId);
    if (_RouteColors.empty() || begin < 0 || end < 0) return nullptr;
    // With 3 end markers, start 1 and end 2 give 1 * 3 + 2 = 5; with only 4 colours that wraps to
    // 5 % 4 = 1, so routes then share colours.
    const size_t index = static_cast<size_t>(begin) * _EndPosList.size() + static_cast<size_t>(end);
    return &_RouteColors[index % _RouteColors.size()];
}

void PathQuestionOptionView::DrawLine(Vec3 beginPos, Vec3 endPos) { DrawLine(beginPos, endPos, nullptr); }

void PathQuestionOptionView::DrawLine(Vec3 beginPos, Vec3 endPos, const Color* color) {
    Node* node = Resources::Instantiate(_PathViewPrefab, GetNode());
    auto* line = node ? node->GetComponent<PathView>() : nullptr;
    if (!line) return;
    if (color && line->_UILineRenderer) line->_UILineRenderer->color = *color;
    line->SetData(beginPos, endPos, false);
}

void PathQuestionOptionView::OnBtnCilcked(AnswerButtonView* button) {
    if (mSwallowClick) {
        mSwallowClick = false;
        return;
    }
    // The callback is empty until SetData has run, and calling an empty std::function would throw.
    if (mParam.Callback) mParam.Callback(mParam.PathList, button);
}

void PathQuestionOptionView::Right() {
    if (_AnswerButtonView) _AnswerButtonView->Right();
}

void PathQuestionOptionView::Wrong() {
    if (_AnswerButtonView) _AnswerButtonView->Wrong();
}
