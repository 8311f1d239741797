// The slot's number label.
#include "answer/AnimalSolt.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Text.h"

// Keeps the parameters even when no label is wired, so GetParam stays right; only an answer slot's
// label is active and numbered.
void AnimalSolt::SetData(const Param& param) {
    mParam = param;
    if (!_IdxText) return;
    const bool numbered = param.Type == EType::Answer;
    _IdxText->GetNode()->SetActive(numbered);
    if (numbered) _IdxText->text = std::to_string(param.Idx);
}
