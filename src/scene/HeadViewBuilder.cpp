// Layout of the score header. The number rests at half its size and pops to
// full size while it counts, so its font is twice the size it reads at.
#include "scene/HeadViewBuilder.h"

#include <memory>

#include "platform/ui/Anchor.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/HeadView.h"
#include "screens/TransitionNumber.h"

namespace {
constexpr float kFromTop = 100;
constexpr float kNumberFontSize = 160;  // reads as 80 at rest
}  // namespace

HeadView* BuildHeadView(Node* canvasRoot) {
    // Built apart and added whole, so that the number finds its label when it wakes.
    auto root = std::make_unique<Node>("HeadView");
    root->size = {700, 200};
    auto* anchor = root->AddComponent<Anchor>();
    anchor->point = {0.5f, 1.0f};
    anchor->offset = {0, -kFromTop};

    Widgets::Picture(root.get(), "Star", "Textures/UI/Star", {110, 110}, {-160, 0, 0});
    Text* label = Widgets::Label(root.get(), "SorceText", "0", kNumberFontSize, Theme::kInk, {800, 240}, {40, 0, 0});
    label->bold = true;
    label->GetNode()->localScale = {0.5f, 0.5f, 1.0f};
    auto* number = label->GetNode()->AddComponent<TransitionNumber>();

    auto* head = root->AddComponent<HeadView>();
    head->_SorceText = number;
    canvasRoot->AddChild(std::move(root));
    return head;
}
