// The template "Prefabs/UI/Panels/StatVideoPanel": the shared replay layout.
#include "platform/core/Resources.h"
#include "replay/StatVideoPanel.h"
#include "scene/Templates.h"
#include "scene/VideoPanelLayout.h"
#include "panels/UIManager.h"

namespace {
// Creates the replay screen's root, adds its panel component and lets the shared layout fill in
// both, adding nothing of its own; the registration below files this builder under the panel's
// name.
std::unique_ptr<Node> Build() {
    auto root = VideoPanelLayout::Root(StatVideoPanel::PanelName());
    VideoPanelLayout::Build(root.get(), root->AddComponent<StatVideoPanel>());
    return root;
}
}  // namespace

void RegisterStatVideoPanelTemplate() {
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + StatVideoPanel::PanelName(), Build);
}
