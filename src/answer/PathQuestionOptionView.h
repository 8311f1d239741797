// One option of the route answer screen: a small map with start and end
// markers named like the play map's, the option's routes drawn on it at once,
// and the option's button with its right and wrong marks. A view that was
// given no routes stays empty and its button does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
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

    void Awake() override;
    void SetData(const Param& param);
    void DrawLine(Vec3 beginPos, Vec3 endPos);
    void OnBtnCilcked(AnswerButtonView* button);
    const std::vector<OnePath>& GetPath() const { return mParam.PathList; }
    // Whether SetData has given the view its routes.
    bool HasData() const { return mHasData; }
    void Right();
    void Wrong();

private:
    std::map<std::string, Node*> mBeginPosDic;
    std::map<std::string, Node*> mEndPosDic;
    Param mParam;
    bool mHasData = false;
};
