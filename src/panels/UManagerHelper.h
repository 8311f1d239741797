// Finds the panel stack by its scene object's name, "UIManager".
#pragma once

#include "panels/UIManager.h"

namespace EasyUIManager {

class UManagerHelper {
public:
    static UIManager* GetUIManager();
};

}  // namespace EasyUIManager
