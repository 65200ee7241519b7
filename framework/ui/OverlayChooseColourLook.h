// The colour chooser's nodes in the theme: a panel with the title, the row of
// two tab headers (the swatches, a custom colour), a scrolling body, the
// swatch and content templates, and round cancel and OK buttons.
#pragma once

#include <string>

namespace engine {
class Node;
}

class OverlayChooseColour;

namespace OverlayChooseColourLook {

inline constexpr const char* ROOT_NAME = "ColourChooser";
inline constexpr float SWATCH_SIZE = 150;

// Builds the chooser, inactive, as the last child of `parent` (a canvas or a
// node stretched over it).
OverlayChooseColour& Build(engine::Node& parent);

}
