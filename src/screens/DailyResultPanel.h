// The daily parade's result screen: the day, the score, one mark per level, the
// day's best, and the text to share, which is copied to the clipboard where
// the platform has one (the copy button copies it again). The back button ends
// the daily parade and returns to the menu.
#pragma once

#include <string>

#include "panels/BasePanel.h"
#include "platform/core/CivilDate.h"

class Text;

class DailyResultPanel : public EasyUIManager::BasePanel {
public:
    struct Param {
        CivilDate Date;
        int32_t Sorce = 0;
        int Won = 0;
        int32_t Best = 0;
        bool NewBest = false;
    };

    Text* _TitleText = nullptr;
    Text* _SorceText = nullptr;
    Text* _MarksText = nullptr;
    Text* _BestText = nullptr;
    Text* _ShareText = nullptr;
    Text* _CopyHintText = nullptr;

    static const char* PanelName() { return "DailyResultPanel"; }

    void OnEnter(const std::any& param) override;
    void OnCopyBtnClicked();
    void OnBackMenuBtnClicked();

    const std::string& ShareText() const { return mShare; }

private:
    std::string mShare;
};
