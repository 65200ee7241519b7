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

// Brings every tree of the running scenes up to date at once (the match
// screen's measuring loop calls this once per sample). The pass runs only
// when something that shapes a layout changed since the last one (see
// Node::LayoutStamp), so calling it again is nearly free. Does nothing
// without an engine.
void ForceUpdate();

// The frame's pass; the same rule.
void RunIfChanged();

}

}
