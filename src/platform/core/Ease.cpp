// The easing formulas; every curve maps 0 to 0 and 1 to 1.
#include "platform/core/Ease.h"

#include <cmath>

// Shapes a tween's time, with times outside 0 to 1 returning the exact end values before any
// formula runs.
float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        // Passes 1 before settling: t = 0.5 gives u = -0.5 and 0.25 * 0.35079 + 1, about 1.088.
        case Ease::OutBack: {
            const float s = 1.70158f, u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutSine: return -(std::cos(3.14159265f * t) - 1) / 2;
    }
    return t;
}
