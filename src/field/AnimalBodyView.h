// The animated body inside an animal view: one template per animal kind, each
// with its still picture and a "Walk" clip on the sprite animation player of
// its own node.
#pragma once

#include "platform/core/Component.h"

class SpriteAnimator;

class AnimalBodyView : public Component {
public:
    SpriteAnimator* _Animator = nullptr;

    void Awake() override;
    // Plays the "Walk" clip; a body without an animation player stays still.
    void PlayWalkAnimation();
};
