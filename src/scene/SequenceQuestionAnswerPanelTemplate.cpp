// The order answer screen: the question card, below it a tray with the row of
// numbered answer slots over the row of option slots, the commit button, and
// the layer of pictures above all of them (only the input mask lies higher).
#include <string>

#include "answer/AnswerButtonView.h"
#include "answer/SequenceQuestionAnswerPanel.h"
#include "platform/core/Resources.h"
#include "platform/ui/RowLayout.h"
#include "panels/UIManager.h"
#include "scene/AnswerPanelLayout.h"
#include "scene/OrderItemTemplates.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {
constexpr Vec2 kTraySize{1040, 660};
constexpr Vec3 kTrayPosition{0, -420, 0};
// Rows are as wide as the tray's inside; more slots than fit are shrunk.
constexpr Vec2 kRowSize{980, 240};
constexpr float kAnswerRowY = -270;
constexpr float kOptionRowY = -590;
constexpr float kSoltSpacing = 18;
constexpr Vec3 kCommitPosition{0, -845, 0};
constexpr float kBandHeight = 290;
constexpr float kTrayBorder = 60;

Node* Row(Node* root, const char* name, float y) {
    Node* row = Widgets::Rect(root, name, kRowSize, {0, y, 0});
    row->AddComponent<RowLayout>()->spacing = kSoltSpacing;
    return row;
}

std::unique_ptr<Node> Build() {
    RegisterOrderItemTemplates();
    auto root = AnswerPanelLayout::Root(SequenceQuestionAnswerPanel::PanelName());
    auto* panel = root->AddComponent<SequenceQuestionAnswerPanel>();
    AnswerPanelLayout::BuildCard(root.get(), panel);

    Widgets::Card(root.get(), "Tray", kTraySize, kTrayPosition, kTrayBorder);
    // The answer row sits on a coloured band so that it reads as the target.
    Widgets::Sliced(root.get(), "AnswerBand", Theme::kButtonOrange, {kTraySize.x - 40, kBandHeight},
                    {0, kAnswerRowY + 15, 0}, Theme::kButtonBorder);
    panel->_AnswerContent = Row(root.get(), "AnswerContent", kAnswerRowY);
    panel->_OptionRootContent = Row(root.get(), "OptionRootContent", kOptionRowY);
    panel->_AnimalSoltPrefab = OrderItemPrefabs::kAnimalSolt;
    panel->_AnimalDragPrefab = OrderItemPrefabs::kAnimalDrag;

    panel->_CommitBtn = AnswerPanelLayout::OptionButton(root.get(), "CommitBtn", Theme::kButtonGreen,
                                                        Theme::kButtonSize, kCommitPosition, Theme::kButtonTextSize);
    panel->_AnimalDragContent = Widgets::Fill(root.get(), "AnimalDragContent");
    AnswerPanelLayout::BuildMask(root.get(), panel);
    return root;
}
}  // namespace

void RegisterSequenceQuestionAnswerPanelTemplate() {
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + SequenceQuestionAnswerPanel::PanelName(),
                        Build);
}
