// The milestone screen, shown after winning the first level of a milestone
// band: it plays the new-start-level sound, says that a run may now start from
// that band, and its continue button starts the next level.
#pragma once

#include "panels/BasePanel.h"

class Text;

class PassedStartLevelPanel : public EasyUIManager::BasePanel {
public:
    Text* _DescText = nullptr;

    static const char* PanelName() { return "PassedStartLevelPanel"; }

    // `param` is the PassedLevelDescCfgPtr of the band reached.
    void OnEnter(const std::any& param) override;
    void OnContinueBtnClicked();
};
