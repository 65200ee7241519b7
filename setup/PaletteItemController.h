// One colour swatch of the player overlay: the colour on a socket, a tick
// while it is the chosen one, and a cross while another player holds it.
#pragma once

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Toggle;
class ToggleGroup;
}

class PaletteItemController : public engine::ComponentOf<PaletteItemController> {
public:
    // Alpha bytes of a colour that can be chosen and of one that is taken.
    static constexpr int AVAILABLE_ALPHA = 255;
    static constexpr int UNAVAILABLE_ALPHA = 10;

    engine::Image* imageColor = nullptr;
    engine::Toggle* toggle = nullptr;
    // Shown while the colour belongs to another player.
    engine::Node* takenMark = nullptr;

    void InitializePaletteItem(engine::Color color, engine::ToggleGroup* toggleGroupPalette);
    void CheckAsSelected();
    // Full colour and a live toggle, or nearly clear with the toggle disabled.
    void SetAvailable(bool available);
    bool IsAvailable() const;
};
