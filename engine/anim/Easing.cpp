// The easing curves.
#include "engine/anim/Easing.h"

#include <algorithm>

namespace engine {

// Clamps progress to 0..1, then bends it with the chosen curve, so a time outside the range gives
// the same value as the nearest end.
float ApplyEase(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::OutBack: {
        // With c3 = c1 + 1 the curve starts at 0. At t = 0.5, u is -0.5 and the result about
        // 1.088, already past 1.
        const float c1 = 1.70158f, c3 = c1 + 1;
        float u = t - 1;
        return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::Step:
        return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

}
