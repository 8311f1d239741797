// Caption, picture and marks of an answer option.
#include "answer/AnswerButtonView.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Fills in the option's parts and reads its marks back, skipping a part that is not wired, so a
// panel can treat every option alike.
void AnswerButtonView::SetText(const std::string& text) {
    if (_Text) _Text->text = text;
}

void AnswerButtonView::SetIcon(const std::string& sprite) {
    if (!_Icon) return;
    _Icon->sprite = sprite;
    _Icon->GetNode()->SetActive(!sprite.empty());
}

void AnswerButtonView::Right() {
    if (_RightImage) _RightImage->GetNode()->SetActive(true);
}

void AnswerButtonView::Wrong() {
    if (_WrongImage) _WrongImage->GetNode()->SetActive(true);
}

Button* AnswerButtonView::GetButton() const { return GetNode()->GetComponent<Button>(); }

// The mark's own active flag is the only record that it was shown, so a missing mark reads as not
// shown even after Right().
bool AnswerButtonView::IsRightShown() const { return _RightImage && _RightImage->GetNode()->ActiveSelf(); }

bool AnswerButtonView::IsWrongShown() const { return _WrongImage && _WrongImage->GetNode()->ActiveSelf(); }
