// The counting answer screen: the question card above a row of three big number
// buttons (named by the screen when it shows its options).
#include <string>

#include "answer/AnswerButtonView.h"
#include "answer/StatQuestionAnswerPanel.h"
#include "platform/core/Resources.h"
#include "scene/AnswerPanelLayout.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "panels/UIManager.h"

namespace {
// Lays out the counting answer screen: the shared question card, a centred row of option buttons
// and the shared mask. The buttons enter the panel's list from left to right, so index 0 is
// "Option1". The mask is built last so that it lies above the options.
constexpr int kOptionCount = 3;
constexpr float kOptionGap = 40;
constexpr float kOptionsY = -390;
constexpr float kNumberSize = 110;

std::unique_ptr<Node> Build() {
    auto root = AnswerPanelLayout::Root(StatQuestionAnswerPanel::PanelName());
    auto* panel = root->AddComponent<StatQuestionAnswerPanel>();
    AnswerPanelLayout::BuildCard(root.get(), panel);
    Node* options = root->AddChild("Options");
    const float step = Theme::kOptionSize.x + kOptionGap;
    for (int i = 0; i < kOptionCount; ++i) {
        // Centres the row on x = 0: with three buttons the factors are -1, 0 and 1 times the step.
        // Dividing by 2.0f keeps an even count centred as well.
        const Vec3 at{(static_cast<float>(i) - (kOptionCount - 1) / 2.0f) * step, kOptionsY, 0};
        panel->_OptionBtns.push_back(AnswerPanelLayout::OptionButton(
            options, "Option" + std::to_string(i + 1), Theme::kButtonOrange, Theme::kOptionSize, at, kNumberSize));
    }
    AnswerPanelLayout::BuildMask(root.get(), panel);
    return root;
}
}  // namespace

void RegisterStatQuestionAnswerPanelTemplate() {
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + StatQuestionAnswerPanel::PanelName(),
                        Build);
}
