// Marks the top-level node a screen draws on (stretched over the window).
// Screens look it up to put overlays such as fades on top of everything.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
};

}
