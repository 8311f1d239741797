// The score header hands its number to the animated label.
#include "screens/HeadView.h"

#include "effects/TransitionNumber.h"

void HeadView::SetSorce(int32_t sorce, bool isWithAnima) {
    if (_SorceText) _SorceText->SetNum(sorce, isWithAnima);
}

bool HeadView::IsCounting() const { return _SorceText && _SorceText->IsCounting(); }

void HeadView::FinishCount() {
    if (_SorceText) _SorceText->FinishCount();
}
