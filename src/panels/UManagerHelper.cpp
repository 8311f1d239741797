// Scene lookup of the panel stack.
#include "panels/UManagerHelper.h"

#include "platform/core/Scene.h"

namespace EasyUIManager {

UIManager* UManagerHelper::GetUIManager() {
    Scene* scene = Scene::Current();
    Node* node = scene ? scene->Find("UIManager") : nullptr;
    return node ? node->GetComponent<UIManager>() : nullptr;
}

}  // namespace EasyUIManager
