// The food-winner answer screen: the question card above a two-by-two grid of
// picture buttons, one per animal kind and one for nobody.
#include <string>

#include "answer/AnswerButtonView.h"
#include "answer/WhoGetFoodQuestionAnswerPanel.h"
#include "platform/core/Resources.h"
#include "scene/AnswerPanelLayout.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "panels/UIManager.h"

namespace {
// Builds the food-winner answer screen and registers the builder under the panel prefix plus the
// panel's name. The root gets its panel component first, because the card, the buttons and the
// mask are then built against that panel. The grid takes its button count from the panel's own
// Options() list.
constexpr Vec2 kOptionSize{460, 330};
constexpr float kColumnX = 245;
constexpr float kTopRowY = -300;
constexpr float kRowStep = 360;
constexpr float kPictureSize = 200;

std::unique_ptr<Node> Build() {
    auto root = AnswerPanelLayout::Root(WhoGetFoodQuestionAnswerPanel::PanelName());
    auto* panel = root->AddComponent<WhoGetFoodQuestionAnswerPanel>();
    AnswerPanelLayout::BuildCard(root.get(), panel);
    Node* options = root->AddChild("Options");
    const int count = static_cast<int>(WhoGetFoodQuestionAnswerPanel::Options().size());
    for (int i = 0; i < count; ++i) {
        // Even indices go left and odd ones right, with a new row after each pair: index 0 lands
        // at (-245, -300) and index 3 at (245, -660). The 460 x 330 buttons thus keep 30 units
        // between columns and rows. A fifth option would start a third row at y -1020.
        const Vec3 at{(i % 2 == 0 ? -kColumnX : kColumnX), kTopRowY - static_cast<float>(i / 2) * kRowStep, 0};
        panel->_OptionBtns.push_back(AnswerPanelLayout::PictureOptionButton(options, "Option" + std::to_string(i + 1),
                                                                            Theme::kButtonBlue, kOptionSize, at,
                                                                            kPictureSize, Theme::kButtonTextSize));
    }
    AnswerPanelLayout::BuildMask(root.get(), panel);
    return root;
}
}  // namespace

void RegisterWhoGetFoodQuestionAnswerPanelTemplate() {
    Resources::Register(
        std::string(EasyUIManager::UIManager::kPanelPrefix) + WhoGetFoodQuestionAnswerPanel::PanelName(), Build);
}
