// The body's walk clip.
#include "field/AnimalBodyView.h"

#include "platform/core/Node.h"
#include "platform/ui/SpriteAnimator.h"

void AnimalBodyView::Awake() { _Animator = GetNode()->GetComponent<SpriteAnimator>(); }

void AnimalBodyView::PlayWalkAnimation() {
    // The body may be asked to walk before it has woken (a view set up while detached).
    if (!_Animator && GetNode()) _Animator = GetNode()->GetComponent<SpriteAnimator>();
    if (_Animator) _Animator->Play("Walk");
}
