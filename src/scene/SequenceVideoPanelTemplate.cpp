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
#include "scene/VideoPanelLayout.h"
#include "scene/Widgets.h"
#include "panels/UIManager.h"

namespace {
constexpr float kMapScale = 0.78f;
constexpr Vec2 kRowSize{1000, 240};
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

    Node* row = Widgets::Rect(root.get(), "AnswerContent", kRowSize);
    row->AddComponent<RowLayout>()->spacing = kSoltSpacing;
    auto* anchor = row->AddComponent<Anchor>();
    anchor->point = {0.5f, 1.0f};
    anchor->offset = {0, -kRowFromTop};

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
