// Easing curves for tweens. A tween with no ease chosen uses Ease::Default,
// which is OutQuad (fast start, gentle stop), as in common tween libraries.
#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InOutSine, Default = OutQuad };

float ApplyEase(Ease ease, float t);
