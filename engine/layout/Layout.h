// The layout pass: walks a tree top-down, fitting content-sized nodes and
// letting each layout group place its children. Runs once per frame when
// something changed, or at once when a screen forces it.
#pragma once

#include "engine/Geometry.h"

namespace engine {

class Node;

namespace Layout {

// What a node would like to be: a LayoutElement's preferred values first,
// then its layout group's or text's measurement, else its current size.
// `width` is the width it would get (texts wrap to it).
Vec2 PreferredSize(const Node& node, float width);

// One full pass over `root` and its active descendants.
void Run(Node& root);

// A pass over every tree of the running scenes (the match screen's measuring
// loop calls this once per sample); does nothing without an engine.
void ForceUpdate();

// The frame's pass: only when something changed since the last pass.
void RunIfChanged();

}

}
