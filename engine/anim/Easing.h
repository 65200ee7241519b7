// Easing curves for animation keys: map 0..1 progress to 0..1 (OutBack
// overshoots a little before settling).
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, Step };

float ApplyEase(Ease ease, float t);

}
