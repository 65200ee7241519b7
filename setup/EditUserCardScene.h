// Builds the "EditUserCard" scene: description with its hint lines, the year
// between its hold-to-repeat buttons, subcategory, the icon that opens the
// chooser, delete and OK; and the icon chooser overlay over them.
#pragma once

namespace engine {
class Node;
}
class CardIconItemController;
class OverlayCardIconController;

class EditUserCardScene {
public:
    static void Build(engine::Node& sceneRoot);
    // The chooser's item template: one icon as the last child of `parent`.
    static CardIconItemController& CreateIconItem(engine::Node& parent);
    static OverlayCardIconController& CreateIconOverlay(engine::Node& page);
};
