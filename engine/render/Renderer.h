// Builds the frame's draw list: walks the active nodes in child order
// (later children over earlier ones), lets each component draw, and wraps
// the children of clipping nodes in push/pop clip commands.
#pragma once

#include "engine/render/DrawContext.h"

namespace engine {

namespace Renderer {

void DrawTree(const Node& root, DrawContext& ctx);

}

}
