// Panel stack operations.
#include "panels/UIManager.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace EasyUIManager {

// Keeps the open panels in a stack whose entries pair a raw pointer with a weak life token, and
// the token is checked before a pointer is handed out or called. A push builds the panel, enters
// it and then stacks it; a pop unstacks it, lets it exit and then destroys its node. Panel
// callbacks may change the scene, so liveness is checked again after each one.
void UIManager::Awake() { ClaimInstance("UIManager"); }

std::vector<BasePanel*> UIManager::Stack() const {
    std::vector<BasePanel*> live;
    live.reserve(_uiStack.size());
    for (const Entry& e : _uiStack)
        if (e.Live()) live.push_back(e.panel);
    return live;
}

BasePanel* UIManager::Top() const {
    for (auto it = _uiStack.rbegin(); it != _uiStack.rend(); ++it)
        if (it->Live()) return it->panel;
    return nullptr;
}

void UIManager::DropGone() {
    std::erase_if(_uiStack, [](const Entry& e) { return !e.Live(); });
}

BasePanel* UIManager::PushUIPanel(std::string_view uiName, const std::any& param) {
    const std::string path = std::string(kPanelPrefix) + std::string(uiName);
    auto tree = Resources::Build(path);
    if (!tree) return nullptr;  // Build has logged the missing template
    auto* panel = tree->GetComponent<BasePanel>();
    if (!panel) {
        Log::Error("UIManager: the template \"" + path + "\" has no panel at its root");
        return nullptr;
    }
    GetNode()->AddChild(std::move(tree));
    // Taken before OnEnter, because afterwards the panel may be gone and its pointer unusable.
    const auto life = panel->Life();
    panel->OnEnter(param);
    if (life.expired()) return nullptr;  // its OnEnter took it away again
    DropGone();
    _uiStack.push_back({panel, life});
    return panel;
}

void UIManager::PopUIPanel() {
    DropGone();
    if (_uiStack.empty()) return;
    // The entry is copied and removed before OnExit, so a pop made from inside OnExit reaches the
    // panel below instead of this one again.
    const Entry top = _uiStack.back();
    _uiStack.pop_back();
    top.panel->OnExit();
    if (!top.Live()) return;  // its OnExit destroyed it already
    if (Scene* scene = GetScene()) scene->Destroy(top.panel->GetNode());
}

void UIManager::PopAllUIPanel() {
    DropGone();
    // A panel pushed by some OnExit is popped too, since the loop runs until the stack is empty.
    while (!_uiStack.empty()) {
        PopUIPanel();
        DropGone();
    }
}

}  // namespace EasyUIManager
