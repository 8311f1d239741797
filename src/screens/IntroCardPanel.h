// The intro card screen: one card at a time over whatever is below, with its
// title, a kind's name, a sentence and a picture of the template; 知道了 goes
// to the next card or, after the last one, hands the level back to the gate
// that showed them. A card that may be skipped shows 跳过, which ends every
// intro card for good.
#pragma once

#include <any>
#include <cstddef>
#include <vector>

#include "flow/IntroCardPanelParam.h"
#include "panels/BasePanel.h"

class Node;
class Text;

class IntroCardPanel : public EasyUIManager::BasePanel {
public:
    using Param = IntroCardPanelParam;
    static const char* PanelName() { return "IntroCardPanel"; }

    Text* _TitleText = nullptr;
    Text* _NameText = nullptr;
    Text* _BodyText = nullptr;
    Node* _SkipBtn = nullptr;
    // One picture a way of answering (and one for the whole game), named as the kinds' table names them.
    std::vector<Node*> _Pictures;

    void OnEnter(const std::any& param) override;
    void OnGotItBtnClicked();
    void OnSkipBtnClicked();

    size_t PageIndex() const { return mPage; }
    // The picture shown, or null.
    Node* ShownPicture() const;

private:
    void ShowPage(size_t index);
    void Finish(bool skipped);

    Param mParam;
    size_t mPage = 0;
    bool mFinished = false;
};
