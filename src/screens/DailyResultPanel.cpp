// The daily result's texts, the copy and the way back.
#include "screens/DailyResultPanel.h"

#include <fmt/format.h>

#include "flow/DailyRun.h"
#include "flow/GameManager.h"
#include "platform/core/Clipboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void DailyResultPanel::OnEnter(const std::any& param) {
    const auto* given = std::any_cast<Param>(&param);
    const Param p = given ? *given : Param{};
    mShare = DailyRun::ShareText(p.Date, p.Sorce, p.Won);
    if (_TitleText) _TitleText->text = fmt::format("每日挑战 {0}月{1}日", p.Date.month, p.Date.day);
    if (_SorceText) _SorceText->text = fmt::format("得分 <color=#d86a00ff>{0}</color>", p.Sorce);
    for (size_t i = 0; i < _MarkImages.size(); ++i)
        if (_MarkImages[i]) _MarkImages[i]->sprite = static_cast<int>(i) < p.Won ? _RightSprite : _WrongSprite;
    if (_BestText)
        _BestText->text = p.NewBest ? std::string("今日最佳！") : fmt::format("今日最佳：{0}", p.Best);
    if (_ShareText) _ShareText->text = ShownText(mShare);
    OnCopyBtnClicked();
}

void DailyResultPanel::OnCopyBtnClicked() {
    const bool copied = Clipboard::Set(mShare);
    if (_CopyHintText) _CopyHintText->text = copied ? "已复制到剪贴板，快去分享吧" : "这里无法复制，可以截图分享";
}

void DailyResultPanel::OnBackMenuBtnClicked() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->EndDaily();
    gm->ChangeState(EGameState::Ready);
}

std::string DailyResultPanel::ShownText(const std::string& share) {
    std::string out;
    for (size_t i = 0; i < share.size();) {
        if (share.compare(i, 3, "✔") == 0) out += "√", i += 3;
        else if (share.compare(i, 3, "✘") == 0) out += "×", i += 3;
        else out += share[i++];
    }
    return out;
}
