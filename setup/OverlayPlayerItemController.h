// The players screen's create/edit overlay: the name input, the ten-colour
// palette (colours held by other players dimmed and not selectable), and
// OK, cancel and, for an existing player, delete.
#pragma once

#include "engine/Color.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Text;
class TextInput;
class ToggleGroup;
}
class PaletteItemController;
class Player;

class OverlayPlayerItemController : public engine::ComponentOf<OverlayPlayerItemController> {
public:
    using OkAction = std::function<void(const std::string& name, engine::Color color)>;
    // Makes one swatch as the last child of the given parent.
    using SwatchTemplate = std::function<PaletteItemController&(engine::Node& parent)>;

    // The delete button; shown only while an existing player is edited.
    engine::Node* remove = nullptr;
    engine::TextInput* inputName = nullptr;
    // "7/24": the name's length against its limit.
    engine::Text* textNameCount = nullptr;
    SwatchTemplate swatchTemplate;
    engine::Node* paletteContainer = nullptr;
    engine::ToggleGroup* toggleGroupPalette = nullptr;
    OkAction onOk;
    std::function<void()> onCancel;
    std::function<void()> onDelete;
    std::vector<engine::Color> availableColors;
    std::vector<PaletteItemController*> paletteItemControllers;

    // Prepares the overlay for `player` (nullptr: a new player). The swatches
    // are made on the first call.
    void InitializePlayerOverlay(const Player* player, const std::vector<engine::Color>& usedColors, OkAction ok,
                                 std::function<void()> cancel, std::function<void()> del);
    void CheckSelectedColor(PaletteItemController* paletteItemController);
    // The swatch of the first palette colour equal to `color`; nullptr when none is.
    PaletteItemController* GetPaletteItem(engine::Color color) const;
    // The first palette colour not in usedColors, else the first palette colour.
    engine::Color GetFirstUnusedColor(const std::vector<engine::Color>& usedColors) const;
    PaletteItemController* GetFirstUnusedPaletteItem(const std::vector<engine::Color>& usedColors) const;

    // Shows the name's length against its limit, warning at the limit.
    void UpdateNameCount();

    void OnOk();
    void OnCancel();
    void OnDelete();

private:
    void CreatePalette();
};
