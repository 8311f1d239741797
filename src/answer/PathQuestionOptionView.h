// One option of the route answer screen: a small map with start and end
// markers named like the play map's, the option's routes drawn on it at once,
// and the option's button with its right and wrong marks. A view that was
// given no routes stays empty and its button does nothing.
//
// Each route has a colour of its own (the same route the same colour on every
// card), so the cards can be told apart by what differs. A press held for
// _HoldSeconds enlarges the card in front of the others without choosing it;
// it shrinks back on release, and that release chooses nothing. A shorter
// press is a tap, which chooses the card as before.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Tween.h"
#include "question/PathQuestion.h"

class AnswerButtonView;
class Node;

class PathQuestionOptionView : public Component {
public:
    using OnePath = Model::Question::PathQuestion::OnePath;
    struct Param {
        std::vector<OnePath> PathList;
        std::function<void(const std::vector<OnePath>&, AnswerButtonView*)> Callback;
    };

    std::vector<Node*> _BeginPosList;
    std::vector<Node*> _EndPosList;
    // Resource path of the route line template.
    std::string _PathViewPrefab;
    AnswerButtonView* _AnswerButtonView = nullptr;
    // One colour per route: start marker i to end marker j takes entry
    // i * (number of end markers) + j. Empty: the line template's colour.
    std::vector<Color> _RouteColors;
    // The press-and-hold: how long, how large, and where the card's centre
    // goes meanwhile (in its parent's space).
    float _HoldSeconds = 0.35f;
    float _HoldScale = 2;
    Vec3 _HoldPosition{};
    static constexpr float kHoldTweenSeconds = 0.15f;

    void Awake() override;
    void Update() override;
    void SetData(const Param& param);
    void DrawLine(Vec3 beginPos, Vec3 endPos);
    // The same, in the given colour (null: the template's).
    void DrawLine(Vec3 beginPos, Vec3 endPos, const Color* color);
    void OnBtnCilcked(AnswerButtonView* button);
    const std::vector<OnePath>& GetPath() const { return mParam.PathList; }
    // Whether SetData has given the view its routes.
    bool HasData() const { return mHasData; }
    void Right();
    void Wrong();
    // Whether the card is enlarged by a press held on it.
    bool IsEnlarged() const { return mEnlarged; }

private:
    std::map<std::string, Node*> mBeginPosDic;
    std::map<std::string, Node*> mEndPosDic;
    void Enlarge(bool enlarged);
    const Color* RouteColor(const OnePath& path) const;

    Param mParam;
    bool mHasData = false;
    // Game time the current press began; below 0 while the button is not pressed.
    int64_t mPressedAt = -1;
    bool mEnlarged = false;
    // A release that ends a hold chooses nothing.
    bool mSwallowClick = false;
    Vec3 mRestPosition{};
    int mRestSibling = 0;
    TweenHandle mMove;
    TweenHandle mScale;
};
