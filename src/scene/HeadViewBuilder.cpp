// Layout of the score header. The number rests at half its size and pops to
// full size while it counts, so its font is twice the size it reads at. A light
// pill behind the star and the digits keeps them legible over any screen.
#include "scene/HeadViewBuilder.h"

#include <memory>

#include "effects/TransitionNumber.h"
#include "platform/ui/Anchor.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"
#include "screens/HeadView.h"

namespace {
constexpr float kFromTop = 100;
constexpr float kNumberFontSize = 160;  // reads as 80 at rest
constexpr Vec2 kPillSize{580, 150};
constexpr float kPillBorder = 56;
}  // namespace

HeadView* BuildHeadView(Node* canvasRoot) {
    // Built apart and added whole, so that the number finds its label when it wakes.
    auto root = std::make_unique<Node>("HeadView");
    root->size = {700, 200};
    auto* anchor = root->AddComponent<Anchor>();
    anchor->point = {0.5f, 1.0f};
    anchor->offset = {0, -kFromTop};

    // The pill goes first, under the star and the digits.
    Widgets::Sliced(root.get(), "SorcePill", "Textures/UI/Pill", kPillSize, {-10, 0, 0}, kPillBorder)->color =
        Theme::kHeadPill;
    Widgets::Picture(root.get(), "Star", "Textures/UI/Star", {110, 110}, {-190, 0, 0});
    Text* label = Widgets::Label(root.get(), "SorceText", "0", kNumberFontSize, Theme::kInk, {800, 240}, {40, 0, 0});
    label->bold = true;
    label->GetNode()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto* number = label->GetNode()->AddComponent<TransitionNumber>();

    auto* head = root->AddComponent<HeadView>();
    head->_SorceText = number;
    canvasRoot->AddChild(std::move(root));
    return head;
}
