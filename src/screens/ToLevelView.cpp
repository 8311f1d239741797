// The labels of the level change and the routine that reveals them.
#include "screens/ToLevelView.h"

#include <fmt/format.h>

#include "platform/core/Node.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kStepSeconds = 0.5f;

void SetShown(Node* node, bool active) {
    if (node) node->SetActive(active);
}
Node* NodeOf(Text* text) { return text ? text->GetNode() : nullptr; }
}  // namespace

void ToLevelView::Awake() {
    SetShown(NodeOf(_CurLevelText), false);
    SetShown(NodeOf(_ToLevelText), false);
    SetShown(_ArrowGO, false);
}

void ToLevelView::SetData(int32_t curLevel, int32_t toLevel) {
    // Players see this label, so it reads "Level", not the misspelt "Levle".
    if (_CurLevelText) _CurLevelText->text = fmt::format("Level {0}", curLevel);
    if (_ToLevelText) _ToLevelText->text = fmt::format("Level {0}", toLevel);
    mShow.Stop();
    mShow = StartRoutine(Show());
}

Routine ToLevelView::Show() {
    co_await NextFrame{};
    SetShown(NodeOf(_CurLevelText), true);
    co_await WaitSeconds{kStepSeconds};
    SetShown(_ArrowGO, true);
    co_await WaitSeconds{kStepSeconds};
    SetShown(NodeOf(_ToLevelText), true);
}
