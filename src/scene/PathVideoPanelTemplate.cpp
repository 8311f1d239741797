// The template "Prefabs/UI/Panels/PathVideoPanel": the shared replay layout.
#include "platform/core/Resources.h"
#include "replay/PathVideoPanel.h"
#include "scene/Templates.h"
#include "scene/VideoPanelLayout.h"
#include "panels/UIManager.h"

namespace {
// Builds a replay screen by adding the PathVideoPanel component to a fresh root and passing both
// to the shared layout; the caller then owns the finished tree through the returned pointer.
std::unique_ptr<Node> Build() {
    auto root = VideoPanelLayout::Root(PathVideoPanel::PanelName());
    VideoPanelLayout::Build(root.get(), root->AddComponent<PathVideoPanel>());
    return root;
}
}  // namespace

void RegisterPathVideoPanelTemplate() {
    Resources::Register(std::string(EasyUIManager::UIManager::kPanelPrefix) + PathVideoPanel::PanelName(), Build);
}
