// Paging through the cards and handing back.
#include "screens/IntroCardPanel.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

// Copies the cards and the callback out of the parameter, then shows one card by its index. A tap
// moves to the next index or ends in Finish, which reports once whether the cards were skipped and
// leaves closing the screen to the callback.
void IntroCardPanel::OnEnter(const std::any& param) {
    if (const auto* given = std::any_cast<Param>(&param)) mParam = *given;
    mFinished = false;
    ShowPage(0);
}

void IntroCardPanel::ShowPage(size_t index) {
    mPage = index;
    // An index past the end, as with an empty list, gives a default card instead of reading out of
    // range.
    const IntroCardPage page = index < mParam.Pages.size() ? mParam.Pages[index] : IntroCardPage{};
    if (_TitleText) _TitleText->text = page.Title;
    if (_NameText) {
        _NameText->text = page.Name;
        _NameText->GetNode()->SetActive(!page.Name.empty());
    }
    if (_BodyText) _BodyText->text = page.Text;
    if (_SkipBtn) _SkipBtn->SetActive(page.Skippable);
    for (Node* picture : _Pictures)
        if (picture) picture->SetActive(picture->name == page.Picture);
    // Asked after the loop, because ShownPicture reads the active flags the loop has just set.
    if (!page.Picture.empty() && !ShownPicture()) Log::Warning("IntroCardPanel: no picture " + page.Picture);
}

Node* IntroCardPanel::ShownPicture() const {
    for (Node* picture : _Pictures)
        if (picture && picture->ActiveSelf()) return picture;
    return nullptr;
}

void IntroCardPanel::OnGotItBtnClicked() {
    Log::Info("OnGotItBtnClicked");
    // With three cards, taps on pages 0 and 1 move on and a tap on page 2 finishes.
    if (mPage + 1 < mParam.Pages.size()) return ShowPage(mPage + 1);
    Finish(false);
}

void IntroCardPanel::OnSkipBtnClicked() {
    Log::Info("OnSkipBtnClicked");
    Finish(true);
}

void IntroCardPanel::Finish(bool skipped) {
    if (mFinished) return;
    // Called through a copy, since popping the screen may destroy mParam while the callback still
    // runs.
    mFinished = true;
    // The gate pops this screen and starts the level.
    if (auto done = mParam.Done) done(skipped);
}
