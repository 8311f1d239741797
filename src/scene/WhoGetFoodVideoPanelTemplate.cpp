// The template "Prefabs/UI/Panels/WhoGetFoodVideoPanel": the shared replay layout.
#include "platform/core/Resources.h"
#include "replay/WhoGetFoodVideoPanel.h"
#include "scene/Templates.h"
#include "scene/VideoPanelLayout.h"
#include "panels/UIManager.h"

namespace {
// Creates the root, attaches the panel component, and lets the shared replay layout fill that
// panel's fields. The component must exist before the layout runs, and the caller receives
// ownership of the finished tree.
std::unique_ptr<Node> Build() {
    auto root = VideoPanelLayout::Root(WhoGetFoodVideoPanel::PanelName());
    VideoPanelLayout::Build(root.get(), root->AddComponent<WhoGetFoodVideoPanel>());
    return root;
}
}  // namespace

void RegisterWhoGetFoodVideoPanelTemplate() {
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + WhoGetFoodVideoPanel::PanelName(), Build);
}
