// The colour chooser: a framed overlay that shows a list of colours as
// swatches, lets the player pick one and answers with it on OK. Colours of
// the excluded list are drawn faint and cannot be picked. With custom
// colours allowed the frame has two tabs, the stock swatches and the custom
// tab; otherwise the swatches alone, with no header row.
#pragma once

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "framework/ui/Theme.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class ScrollView;
class Toggle;
class ToggleGroup;
}

class OverlayTabController;

// One swatch: its backdrop in the colour, the check mark shown while it is on
// (in black or white, whichever reads on the colour), its toggle and border.
class OverlayChooseColorItem : public engine::ComponentOf<OverlayChooseColorItem> {
public:
    // Sets the swatch up for colorList[colourIndex] and adds it to the group;
    // a disabled swatch is faint, without border, and cannot be switched on
    // by a tap.
    void InitializePaletteColour(engine::Node& parent, engine::ToggleGroup* toggleGroup,
        std::vector<engine::Toggle*>& toggleButtons, const engine::Color& color, int colourIndex,
        std::function<void(int)> callback, bool isEnabled);
    // The toggle's change handler: every change, on or off, reports the index.
    void OnValueChanged(bool value);
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Image* imageBackground = nullptr;
    engine::Node* imageCheckmark = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Image* border = nullptr;
    std::function<void(int)> callback;
    int colourIndex = -1;
};

// The stock content's holder: the toggle group its swatches join.
class OverlayChooseColorPaletteController : public engine::ComponentOf<OverlayChooseColorPaletteController> {
public:
    void RemapReferences(const engine::CloneMap& map) override;
    engine::ToggleGroup* toggleGroupPaletteGrid = nullptr;
};

class OverlayChooseColour : public engine::ComponentOf<OverlayChooseColour> {
public:
    static constexpr int TAB_INDEX_STOCK = 0;
    static constexpr int TAB_INDEX_CUSTOM = 1;
    // Excluded swatches are drawn at this alpha byte.
    static constexpr int EXCLUDED_ALPHA = 32;

    // Opens the chooser on `colorList` with `initialColor` as the current
    // colour. `excludedColors` (when given) cannot be picked; `onOk` hears the
    // chosen colour, `onColorChanged` every pick; `overlayBackground` (when
    // given) is shown under the frame and hidden with it.
    void ShowColorChooser(bool allowCustomColors, const std::vector<engine::Color>& colorList,
        const TextStyle* titleFont, const std::string& titleText, const engine::Color& initialColor,
        std::function<void(const engine::Color&)> onOk, std::optional<std::vector<engine::Color>> excludedColors,
        engine::Node* overlayBackground, std::function<void(const engine::Color&)> onColorChanged);

    // The colour of list entry `colourIndex` becomes the current one (an
    // index outside the list is logged and ignored).
    void PickColour(int colourIndex);
    void PickColour(const engine::Color& colour);
    void SetActiveToggle(int index);
    engine::Toggle* GetToggleByColor(const engine::Color& c) const;
    const std::vector<engine::Color>& GetColorList() const { return colorList; }
    bool IsShown() const;
    const engine::Color& GetCurrentColour() const { return currentColour; }

    // The frame's OK: hands the current colour to onOk.
    void OnColorChosen();
    // The frame's cancel: the colour shown when the chooser opened comes back
    // (onColorChanged hears it when a pick had changed it); onOk is not called.
    void OnCancel();
    // Fills the body for a tab: the swatches for the stock tab, a preview of
    // the current colour with its code for the custom tab.
    void OnTabLoaded(int tabIndex);

    void RemapReferences(const engine::CloneMap& map) override;

    OverlayTabController* overlayTabController = nullptr;
    engine::Node* transformViewport = nullptr;
    engine::ScrollView* scrollView = nullptr;
    // Inactive templates copied into the viewport: the stock content (with an
    // OverlayChooseColorPaletteController) and one swatch.
    engine::Node* stockContentTemplate = nullptr;
    engine::Node* swatchTemplate = nullptr;
    engine::Node* customContentTemplate = nullptr;
    bool verticalScroll = true;

    const std::vector<engine::Toggle*>& GetToggleButtons() const { return toggleButtons; }

private:
    std::vector<engine::Color> colorList;
    engine::Color currentColour;
    engine::Color initialColour;
    std::optional<std::vector<engine::Color>> excludedColors;
    std::function<void(const engine::Color&)> onOk;
    std::function<void(const engine::Color&)> onColorChanged;
    std::vector<engine::Toggle*> toggleButtons;
    engine::ToggleGroup* toggleGroup = nullptr;
};
