// Clips the drawing and the pointer hits of its node's children to the
// node's rect (a scroll view's viewport).
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectMask : public ComponentOf<RectMask> {
public:
    bool ClipsChildren() const override { return true; }
};

}
