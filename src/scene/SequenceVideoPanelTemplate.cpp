// The template "Prefabs/UI/Panels/SequenceVideoPanel": the shared replay layout
// with a smaller map, and the row of answer slots between the question and the
// map, which the replay fills in order of appearance.
#include "platform/core/Resources.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/RowLayout.h"
#include "replay/SequenceVideoPanel.h"
#include "scene/FieldViewTemplates.h"
#include "scene/OrderItemTemplates.h"
#include "scene/Templates.h"
#include "scene/Theme.h"
#include "scene/VideoPanelLayout.h"
#include "scene/Widgets.h"
#include "panels/UIManager.h"

namespace {
constexpr float kMapScale = 0.78f;
constexpr Vec2 kRowSize{940, 240};
constexpr Vec2 kBandSize{1000, 290};
constexpr float kRowInBand = -15;
constexpr float kRowFromTop = 690;
constexpr float kSoltSpacing = 18;
// The animal view (220 units) inside a slot (180 units).
constexpr float kAnimalInSlotScale = 0.68f;

std::unique_ptr<Node> Build() {
    RegisterOrderItemTemplates();
    auto root = VideoPanelLayout::Root(SequenceVideoPanel::PanelName());
    auto* panel = root->AddComponent<SequenceVideoPanel>();
    VideoPanelLayout::Build(root.get(), panel);
    VideoPanelLayout::ShrinkMap(panel, kMapScale);

    // The slots sit on the coloured band of the order answer screen, where their numbers read.
    Node* band = Widgets::Sliced(root.get(), "AnswerBand", Theme::kButtonOrange, kBandSize, {}, Theme::kButtonBorder)
                     ->GetNode();
    auto* anchor = band->AddComponent<Anchor>();
    anchor->point = {0.5f, 1.0f};
    anchor->offset = {0, -kRowFromTop};
    Node* row = Widgets::Rect(band, "AnswerContent", kRowSize, {0, kRowInBand, 0});
    row->AddComponent<RowLayout>()->spacing = kSoltSpacing;

    panel->_AnswerContent = row;
    panel->_AnimalSoltPrefab = OrderItemPrefabs::kAnimalSolt;
    panel->_AnimalView = FieldPrefabs::kAnimalView;
    panel->_AnimalViewScale = kAnimalInSlotScale;
    return root;
}
}  // namespace

void RegisterSequenceVideoPanelTemplate() {
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + SequenceVideoPanel::PanelName(), Build);
}
