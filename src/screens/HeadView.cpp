// The score header hands its number to the animated label.
#include "screens/HeadView.h"

#include "screens/TransitionNumber.h"

void HeadView::SetSorce(int32_t sorce, bool isWithAnima) {
    if (_SorceText) _SorceText->SetNum(sorce, isWithAnima);
}
