// The daily result's texts, the copy and the way back.
#include "screens/DailyResultPanel.h"

#include <fmt/format.h>

#include "flow/DailyRun.h"
#include "flow/GameManager.h"
#include "flow/RankClient.h"
#include "platform/core/Log.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Fills the screen from its parameter, then follows the ranking client until OnExit. The share
// text is built once and kept, so the copy on entry and every later tap of the copy button give
// the same words. A missing or differently typed parameter falls back to a default one.
void DailyResultPanel::OnEnter(const std::any& param) {
    const auto* given = std::any_cast<Param>(&param);
    const Param p = given ? *given : Param{};
    mShare = DailyRun::ShareText(p.Date, p.Sorce, p.Won, p.Practice);
    if (_TitleText) _TitleText->text = fmt::format("每日挑战 {0}月{1}日", p.Date.month, p.Date.day);
    if (_SorceText) _SorceText->text = fmt::format("得分 <color=#d86a00ff>{0}</color>", p.Sorce);
    // Marks count wins and do not follow the order of the levels: with Won at 3, the first three
    // pictures are right and the last two wrong.
    for (size_t i = 0; i < _MarkImages.size(); ++i)
        if (_MarkImages[i]) _MarkImages[i]->sprite = static_cast<int>(i) < p.Won ? _RightSprite : _WrongSprite;
    if (_BestText)
        _BestText->text = p.Practice ? fmt::format("练习不计分，今日成绩：{0}", p.DaySorce)
                                     : std::string("今天的成绩已记下");
    if (_ShareText) _ShareText->text = ShownText(mShare);
    mRunKey = p.RunKey;
    mRank = RankClient::Instance();
    if (mRank) mRank->Changed.Add(this, &DailyResultPanel::ShowRank);
    // The client may already hold an outcome that raises no further change, so the line is drawn
    // once by hand.
    ShowRank();
    OnCopyBtnClicked();
}

void DailyResultPanel::OnExit() {
    // The stored pointer is compared with the current instance before it is used, so a client that
    // has gone or been replaced is not touched.
    if (mRank && RankClient::Instance() == mRank) mRank->Changed.Remove(this, &DailyResultPanel::ShowRank);
    mRank = nullptr;
}

void DailyResultPanel::ShowRank() {
    if (!_RankText) return;
    const std::string words = RankWords(RankClient::Instance(), mRunKey);
    // Unchanged words stop here, which also keeps repeated changes from filling the log with the
    // same line.
    if (words == _RankText->text) return;
    _RankText->text = words;
    if (!words.empty()) Log::Info("DailyResultPanel: " + words);
}

std::string DailyResultPanel::RankWords(const RankClient* rank, const std::string& runKey) {
    if (!rank || rank->Off() || runKey.empty()) return {};
    const auto outcome = rank->OutcomeOf(runKey);
    // The checks run from least to most known: no answer yet, refused, accepted as practice,
    // counted without a standing. Only past all of them may Standing be dereferenced.
    if (!outcome) {
        return rank->Connection() == RankConnection::Offline ? "连不上排行榜：成绩已存在本机，联网后自动上传"
                                                             : "正在上传排行榜…";
    }
    if (!outcome->Accepted) return "这一局没有计入排行榜";
    if (!outcome->Scored) return "练习局：今天的第一局已计入排行榜";
    if (!outcome->Standing) return "已计入今天的排行榜";
    return fmt::format("今日排名：第{0}名，超过了{1}%的玩家", outcome->Standing->Rank, outcome->Standing->Percentile);
}

void DailyResultPanel::OnCopyBtnClicked() {
    const bool copied = Clipboard::Set(mShare);
    if (_CopyHintText) _CopyHintText->text = copied ? "已复制到剪贴板，快去分享吧" : "这里无法复制，可以截图分享";
    ShowToast(copied);
}

void DailyResultPanel::ShowToast(bool copied) {
    if (!_CopiedToast) return;
    // A tap while the toast is up starts it again, so that every tap is answered.
    Tween::Kill(_CopiedToast);
    if (_CopiedText) _CopiedText->text = copied ? "已复制" : "无法复制";
    _CopiedToast->SetActive(true);
    _CopiedToast->SetLocalScale({0.7f, 0.7f, 1});
    Node* toast = _CopiedToast;
    // The 0.15 second pop counts towards the display time: a pause of 1.35 seconds follows, so the
    // toast hides after 1.5 in total. The callback captures the node and not the panel.
    Tween::Scale(toast, 1.0f, 0.15f)
        .AppendInterval(kToastSeconds - 0.15f)
        .AppendCallback([toast] { toast->SetActive(false); });
}

void DailyResultPanel::OnBackMenuBtnClicked() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->EndDaily();
    gm->ChangeState(EGameState::Ready);
}

std::string DailyResultPanel::ShownText(const std::string& share) {
    std::string out;
    // Each of the two marks is three bytes long in UTF-8, hence the steps of 3. Other characters
    // pass through byte by byte and stay intact.
    for (size_t i = 0; i < share.size();) {
        if (share.compare(i, 3, "✔") == 0) out += "√", i += 3;
        else if (share.compare(i, 3, "✘") == 0) out += "×", i += 3;
        else out += share[i++];
    }
    return out;
}
