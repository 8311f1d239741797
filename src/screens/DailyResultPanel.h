// The daily parade's result screen: the day, the score, one mark per level, the
// day's best, and the text to share, which is copied to the clipboard where
// the platform has one (the copy button copies it again, and every copy is
// answered by a toast: 已复制, or that this platform cannot copy). Under the day's best,
// the run's rank once the ranking server has taken it (or that it waits, is
// practice, or that the ranking is offline); nothing when the ranking is off.
// The back button ends the daily parade and returns to the menu.
#pragma once

#include <array>
#include <string>

#include "flow/DailyResultPanelParam.h"
#include "panels/BasePanel.h"
#include "platform/core/CivilDate.h"

class Image;
class RankClient;
class Node;
class Text;

class DailyResultPanel : public EasyUIManager::BasePanel {
public:
    using Param = DailyResultPanelParam;

    Text* _TitleText = nullptr;
    Text* _SorceText = nullptr;
    // The marks as pictures (fonts without ✔ and ✘ still show them), one a level.
    std::array<Image*, 5> _MarkImages{};
    std::string _RightSprite;
    std::string _WrongSprite;
    Text* _BestText = nullptr;
    Text* _ShareText = nullptr;
    Text* _CopyHintText = nullptr;
    Text* _RankText = nullptr;
    // Shown for kToastSeconds after every tap of 复制分享, popping in again at each.
    Node* _CopiedToast = nullptr;
    Text* _CopiedText = nullptr;
    static constexpr float kToastSeconds = 1.5f;

    static const char* PanelName() { return "DailyResultPanel"; }

    void OnEnter(const std::any& param) override;
    void OnExit() override;
    // Shows the rank line as the ranking client has it (again on each of its changes).
    void ShowRank();
    void OnCopyBtnClicked();
    void OnBackMenuBtnClicked();

    const std::string& ShareText() const { return mShare; }
    // The share text as the screen shows it: ✔ and ✘ as √ and ×, which every font here has.
    static std::string ShownText(const std::string& share);
    // The rank line of the run under `runKey`: empty when the ranking is off.
    static std::string RankWords(const RankClient* rank, const std::string& runKey);

private:
    void ShowToast(bool copied);

    std::string mShare;
    std::string mRunKey;
    RankClient* mRank = nullptr;
};
