// Sizes of the order screens' slot and picture. A slot is a dashed frame with
// its number above it in deep ink, which reads on the answer screen's orange band and
// its glossy top as well as on the replay screen's light background; a picture is a still animal view over an invisible hit
// area a thumb can hold (170 units, about 60 points on a phone), smaller than
// the slot so that the slot's frame shows round it.
#include "scene/OrderItemTemplates.h"

#include <memory>

#include "answer/AnimalDrag.h"
#include "answer/AnimalSolt.h"
#include "answer/MoveItem.h"
#include "platform/core/Resources.h"
#include "scene/FieldViewTemplates.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

namespace {
constexpr Vec2 kSoltSize{180, 180};
constexpr Vec2 kNumberSize{120, 64};
constexpr float kNumberY = 126;
// Deeper than the body ink: the number is drawn small (about 17 points on the
// narrowest phone) and needs 4.5:1 on the orange band.
const Color kNumberInk = Color::Hex("#24180cff");
constexpr Vec2 kDragSize{170, 170};
// The animal view (220 units) shrunk into the picture.
constexpr float kViewScale = 0.68f;
// The glide that ends a drop, in seconds.
constexpr float kSettleDuration = 0.15f;

std::unique_ptr<Node> BuildSolt() {
    auto root = std::make_unique<Node>("AnimalSolt");
    root->size = kSoltSize;
    root->tag = AnimalSolt::kTag;
    auto* frame = root->AddComponent<Image>();
    frame->sprite = "Textures/UI/Slot";
    frame->raycastTarget = true;  // the drop's hit test finds the slot by it
    Text* number = Widgets::Label(root.get(), "IdxText", "", Theme::kHeadingSize, kNumberInk, kNumberSize,
                                  {0, kNumberY, 0});
    number->bold = true;
    root->AddComponent<AnimalSolt>()->_IdxText = number;
    return root;
}

std::unique_ptr<Node> BuildDrag() {
    auto root = std::make_unique<Node>("AnimalDrag");
    root->size = kDragSize;
    root->tag = AnimalDrag::kTag;
    auto* area = root->AddComponent<Image>();
    area->color = Theme::kClear;
    area->raycastTarget = true;  // presses and the drop's hit test find the picture by it
    Node* content = Widgets::Rect(root.get(), "ViewContent", kDragSize);
    content->SetLocalScale({kViewScale, kViewScale, 1});
    auto* drag = root->AddComponent<AnimalDrag>();
    drag->_AnimalViewPrefab = FieldPrefabs::kAnimalView;
    drag->_ViewContent = content;
    auto* move = root->AddComponent<MoveItem>();
    move->_AnimalDrag = drag;
    move->_SettleDuration = kSettleDuration;
    move->dragThreshold = 0;  // follows the finger from its first move
    return root;
}
}  // namespace

void RegisterOrderItemTemplates() {
    RegisterFieldViewTemplates();
    Resources::Register(OrderItemPrefabs::kAnimalSolt, BuildSolt);
    Resources::Register(OrderItemPrefabs::kAnimalDrag, BuildDrag);
}
