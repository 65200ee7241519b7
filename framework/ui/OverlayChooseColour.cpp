// The colour chooser and its swatches; see OverlayChooseColour.h.
#include "framework/ui/OverlayChooseColour.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/app/VestrelApp.h"
#include "framework/ui/OverlayTabController.h"
#include "framework/ui/ThemeWidgets.h"
#include "framework/util/VestrelColorTools.h"

#include <algorithm>

using engine::Color;
using engine::Node;

// Runs a colour choice from opening to answer: ShowColorChooser stores the list, the colours and
// the callbacks, then has a tab loaded, and OnTabLoaded rebuilds the viewport from templates. A
// swatch reports its index through its toggle to PickColour, which updates currentColour and tells
// onColorChanged. OK hands currentColour on, while cancel puts initialColour back. The swatches'
// toggles are kept in list order, so a colour's index is also its toggle's position. That state
// must be stored before a tab loads, since the body is built from it.
void OverlayChooseColorItem::InitializePaletteColour(Node& parent, engine::ToggleGroup* toggleGroup,
    std::vector<engine::Toggle*>& toggleButtons, const Color& color, int index, std::function<void(int)> onChange,
    bool isEnabled)
{
    callback = std::move(onChange);
    colourIndex = index;
    if (toggle) {
        toggle->SetInteractable(isEnabled);
        // Setting the same swatch up again must leave one listener, or a change would be reported
        // twice.
        toggle->OnValueChanged().RemoveAllListeners();
        toggle->OnValueChanged().AddListener([this](bool value) { OnValueChanged(value); });
    }
    if (border)
        border->GetNode().SetActive(isEnabled);
    if (imageBackground) {
        if (isEnabled) {
            imageBackground->SetColor(color);
        } else {
            // An alpha byte of 32 is about an eighth of full opacity (32 / 255 = 0.125).
            engine::Color32 faint = VestrelColorTools::ColorToColor32(color, OverlayChooseColour::EXCLUDED_ALPHA);
            imageBackground->SetColor(Color::FromBytes(faint.r, faint.g, faint.b, faint.a));
        }
    }
    // The mark keeps reading on light and dark swatches alike.
    if (imageCheckmark) {
        Color ink = VestrelColorTools::GetContrastColor(VestrelColorTools::ColorToString(color));
        imageCheckmark->SetActive(true);
        if (auto* image = imageCheckmark->GetComponent<engine::Image>())
            image->SetColor(ink);
        // A mark may be drawn from several child images; its direct children take the ink too.
        for (int i = 0; i < imageCheckmark->GetChildCount(); ++i)
            if (auto* image = imageCheckmark->GetChild(i).GetComponent<engine::Image>())
                image->SetColor(ink);
        // The mark ends up matching the toggle's present state, and hidden when there is no
        // toggle.
        imageCheckmark->SetActive(toggle && toggle->GetIsOn());
    }
    Node& node = GetNode();
    node.SetParent(parent);
    node.SetLocalScale(1);
    node.SetActive(true);
    if (toggle) {
        toggle->SetGroup(toggleGroup);
        // Disabled swatches are added as well. Leaving one out would shift the later positions,
        // and SetActiveToggle would then switch on the wrong colour.
        toggleButtons.push_back(toggle);
    }
}

void OverlayChooseColorItem::OnValueChanged(bool)
{
    if (callback)
        callback(colourIndex);
}

// A swatch copied from the template must refer to its own images and toggle, not the template's.
// The callback and index need no remapping, as InitializePaletteColour sets them on the copy.
void OverlayChooseColorItem::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(imageBackground);
    map.Remap(imageCheckmark);
    map.Remap(toggle);
    map.Remap(border);
}

void OverlayChooseColorPaletteController::RemapReferences(const engine::CloneMap& map)
{
    // OnTabLoaded reads this from the fresh copy, so it has to name the copy's group for the
    // swatches to join that one.
    map.Remap(toggleGroupPaletteGrid);
}

void OverlayChooseColour::ShowColorChooser(bool allowCustomColors, const std::vector<Color>& colours,
    const TextStyle* titleFont, const std::string& titleText, const Color& initialColor,
    std::function<void(const Color&)> ok, std::optional<std::vector<Color>> excluded, Node* overlayBackground,
    std::function<void(const Color&)> colorChanged)
{
    colorList = colours;
    currentColour = initialColor;
    initialColour = initialColor;
    int index = VestrelColorTools::GetColorIndex(initialColor, colorList);
    if (overlayTabController) {
        overlayTabController->onOkCallback = [this] { OnColorChosen(); };
        overlayTabController->onCancelCallback = [this] { OnCancel(); };
    }
    // Stored before the tab is loaded below, because OnTabLoaded compares the list with these.
    excludedColors = std::move(excluded);
    onOk = std::move(ok);
    onColorChanged = std::move(colorChanged);
    if (overlayBackground)
        overlayBackground->SetActive(true);
    GetNode().SetActive(true);
    // Without a frame there are no tabs: the swatches are loaded directly and allowCustomColors
    // has no effect.
    if (!overlayTabController) {
        OnTabLoaded(0);
        return;
    }
    // A colour the list does not hold opens on the custom tab; every listed
    // colour, the first one too, on its swatch.
    int initialTab = -1;
    if (allowCustomColors)
        initialTab = index < 0 ? TAB_INDEX_CUSTOM : TAB_INDEX_STOCK;
    overlayTabController->Initialize([this](int tab) { OnTabLoaded(tab); }, initialTab, titleFont, overlayBackground,
        titleText);
}

void OverlayChooseColour::PickColour(int colourIndex)
{
    if (colourIndex < 0 || colourIndex >= int(colorList.size())) {
        VestrelApp::AddLineToLog("[OverlayChooseColour] No colour at index " + std::to_string(colourIndex));
        return;
    }
    // The current colour changes before the callback runs, so a listener that asks
    // GetCurrentColour gets the new one.
    currentColour = colorList[colourIndex];
    if (onColorChanged)
        onColorChanged(currentColour);
    // Tapping the swatch that is on can switch it off and leave the group empty; the picked swatch
    // is then switched on again. On the custom tab toggleGroup is null and this is skipped.
    if (toggleGroup && !toggleGroup->AnyTogglesOn())
        SetActiveToggle(colourIndex);
}

// Takes a colour that need not be in the list, and leaves the swatches' toggles as they are.
void OverlayChooseColour::PickColour(const Color& colour)
{
    currentColour = colour;
    if (onColorChanged)
        onColorChanged(currentColour);
}

void OverlayChooseColour::SetActiveToggle(int index)
{
    // Accepts the negative index GetColorIndex gives for an unlisted colour, and does nothing with
    // it.
    if (index >= 0 && index < int(toggleButtons.size()))
        toggleButtons[index]->SetIsOn(true);
}

engine::Toggle* OverlayChooseColour::GetToggleByColor(const Color& c) const
{
    int index = VestrelColorTools::GetColorIndex(c, colorList);
    // Also null for a listed colour while the custom tab is loaded, because toggleButtons is empty
    // then. The pointer holds until the next tab load.
    if (index < 0 || index >= int(toggleButtons.size()))
        return nullptr;
    return toggleButtons[index];
}

bool OverlayChooseColour::IsShown() const
{
    const Node& node = GetNode();
    return !node.IsDestroyed() && node.IsActiveInHierarchy()
        && !(overlayTabController && overlayTabController->IsClosed());
}

void OverlayChooseColour::OnColorChosen()
{
    // With no pick made, this is the initial colour.
    if (onOk)
        onOk(currentColour);
}

void OverlayChooseColour::OnCancel()
{
    // Opened on red and moved to blue, cancel reports red; still on red, it reports nothing.
    if (VestrelColorTools::IsSameColor(currentColour, initialColour))
        return;
    currentColour = initialColour;
    if (onColorChanged)
        onColorChanged(currentColour);
}

void OverlayChooseColour::OnTabLoaded(int tabIndex)
{
    if (!transformViewport)
        return;
    // Goes from the last child to the first, so the indexes still to come stay valid if a child
    // leaves the list at once. Hiding it first keeps it out of sight should its removal come
    // later.
    for (int i = transformViewport->GetChildCount() - 1; i >= 0; --i) {
        Node& child = transformViewport->GetChild(i);
        child.SetActive(false);
        child.Destroy();
    }
    // These point into the content just destroyed and must be dropped with it.
    toggleButtons.clear();
    toggleGroup = nullptr;
    Node* content = nullptr;
    if (tabIndex == TAB_INDEX_STOCK && stockContentTemplate && swatchTemplate) {
        content = &Node::Instantiate(*stockContentTemplate, *transformViewport);
        content->SetActive(true);
        auto* palette = content->GetComponentInChildren<OverlayChooseColorPaletteController>();
        toggleGroup = palette ? palette->toggleGroupPaletteGrid : nullptr;
        Node& grid = toggleGroup ? toggleGroup->GetNode() : *content;
        for (int i = 0; i < int(colorList.size()); ++i) {
            // Compared as stored: 8 bits a channel, opaque.
            Color stored = VestrelColorTools::Color32ToColor(VestrelColorTools::ColorToColor32(colorList[i], 255));
            // Duplicates of an excluded colour are excluded too, wherever they stand in the list.
            bool excluded = excludedColors
                && std::any_of(excludedColors->begin(), excludedColors->end(),
                    [&](const Color& e) { return VestrelColorTools::IsSameColor(e, stored); });
            Node& swatch = Node::Instantiate(*swatchTemplate, grid);
            swatch.SetName("Swatch" + std::to_string(i));
            if (auto* item = swatch.GetComponent<OverlayChooseColorItem>())
                item->InitializePaletteColour(grid, toggleGroup, toggleButtons, colorList[i], i,
                    [this](int index) { PickColour(index); }, !excluded);
        }
        // Done after the loop, when the toggles exist. An unlisted current colour leaves the
        // swatches unmarked.
        SetActiveToggle(VestrelColorTools::GetColorIndex(currentColour, colorList));
        if (scrollView)
            scrollView->SetVertical(verticalScroll);
    } else if (tabIndex == TAB_INDEX_CUSTOM && customContentTemplate) {
        content = &Node::Instantiate(*customContentTemplate, *transformViewport);
        content->SetActive(true);
        // "Preview" and "Code" must match the names BuildTemplates gives; a part that is not found
        // is skipped.
        if (Node* preview = content->FindByName("Preview"))
            if (auto* image = preview->GetComponent<engine::Image>())
                image->SetColor(currentColour);
        if (Node* code = content->FindByName("Code"))
            if (auto* text = code->GetComponent<engine::Text>())
                text->SetText("#" + VestrelColorTools::ColorToString(currentColour));
    }
    // Stays null for another tab index or a missing template, and the scroll view is then left
    // alone.
    if (content && scrollView) {
        scrollView->SetContent(content);
        scrollView->SetVerticalNormalizedPosition(1);
    }
}

void OverlayChooseColour::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(overlayTabController);
    map.Remap(transformViewport);
    map.Remap(scrollView);
    map.Remap(stockContentTemplate);
    map.Remap(swatchTemplate);
    map.Remap(customContentTemplate);
}
