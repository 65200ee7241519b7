// The players screen's create/edit overlay.
#include "setup/OverlayPlayerItemController.h"

#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/util/VestrelColorTools.h"
#include "model/Player.h"
#include "model/Tools.h"
#include "setup/PaletteItemController.h"

// Counts code points rather than bytes, so a letter such as é, two bytes in UTF-8, uses up one
// place and not two.
void OverlayPlayerItemController::UpdateNameCount()
{
    if (!textNameCount || !inputName)
        return;
    std::size_t used = engine::Utf8::CountCodePoints(inputName->GetText());
    textNameCount->SetText(std::to_string(used) + "/" + std::to_string(Player::NAME_MAX_LENGTH));
    const Theme& theme = Theme::Current();
    // The warning colour comes on when the last place is filled, not only past the limit.
    textNameCount->SetColor(used >= Player::NAME_MAX_LENGTH
            ? Contrast::ReadableOn(theme.palette.destructive, theme.palette.background)
            : theme.text.caption.color);
}

// Fills availableColors and paletteItemControllers in the same order, so one index names a colour
// and its swatch in both; GetPaletteItem and the availability loop depend on that. With no
// template or container the colours are still listed but there are no swatches.
void OverlayPlayerItemController::CreatePalette()
{
    availableColors.clear();
    for (int i = 0; i < Player::GetNumberOfAvailableColors(); ++i)
        availableColors.push_back(Player::GetAvailableColor(i));
    paletteItemControllers.clear();
    if (!swatchTemplate || !paletteContainer)
        return;
    for (const engine::Color& color : availableColors) {
        PaletteItemController& swatch = swatchTemplate(*paletteContainer);
        swatch.GetNode().SetLocalScale(1);
        swatch.InitializePaletteItem(color, toggleGroupPalette);
        paletteItemControllers.push_back(&swatch);
    }
}

void OverlayPlayerItemController::InitializePlayerOverlay(const Player* player, const std::vector<engine::Color>& usedColors,
                                                          OkAction ok, std::function<void()> cancel,
                                                          std::function<void()> del)
{
    // The swatches are built at the first opening and reused by later ones.
    if (paletteItemControllers.empty())
        CreatePalette();

    // 1. Callbacks; every swatch starts selectable.
    onOk = std::move(ok);
    onCancel = std::move(cancel);
    onDelete = std::move(del);
    // Reused swatches may still be blocked from an earlier opening with other used colours.
    for (PaletteItemController* swatch : paletteItemControllers)
        swatch->SetAvailable(true);

    // 2. Delete button, name and the swatch to preselect.
    PaletteItemController* preselected = nullptr;
    if (remove)
        remove->SetActive(player != nullptr);
    if (player) {
        if (inputName)
            inputName->SetText(player->GetName(), false);
        // A stored colour that is not in the palette has no swatch, so the first free one is
        // preselected instead.
        preselected = GetPaletteItem(player->GetColor());
        if (!preselected)
            preselected = GetFirstUnusedPaletteItem(usedColors);
    } else {
        if (inputName)
            inputName->SetText("", false);
        preselected = GetFirstUnusedPaletteItem(usedColors);
    }

    // 3. Tick it.
    CheckSelectedColor(preselected);
    // The counter would otherwise still belong to the name of the previous opening.
    UpdateNameCount();

    // 4. An empty name asks to be typed.
    if (inputName && inputName->GetText().empty())
        inputName->Focus();

    // 5. A colour another player holds cannot be chosen; the edited player's
    // own colour stays selectable.
    for (std::size_t i = 0; i < paletteItemControllers.size(); ++i) {
        const engine::Color& color = availableColors[i];
        // With red and blue used, editing the red player leaves red selectable and blocks blue;
        // creating a player blocks both.
        bool available = !Tools::IsColorInList(color, usedColors)
            || (player && VestrelColorTools::IsSameColor(color, player->GetColor()));
        paletteItemControllers[i]->SetAvailable(available);
    }
}

// Leaves at most the given swatch ticked, by clearing the others first. With nullptr every swatch
// is cleared, and OnOk then falls back to black.
void OverlayPlayerItemController::CheckSelectedColor(PaletteItemController* paletteItemController)
{
    for (PaletteItemController* swatch : paletteItemControllers)
        if (swatch != paletteItemController && swatch->toggle)
            swatch->toggle->SetIsOn(false, false);
    if (paletteItemController)
        paletteItemController->CheckAsSelected();
}

PaletteItemController* OverlayPlayerItemController::GetPaletteItem(engine::Color color) const
{
    int index = VestrelColorTools::GetColorIndex(color, availableColors);
    // Covers a colour outside the palette as well as a palette whose swatches were never built.
    if (index < 0 || index >= static_cast<int>(paletteItemControllers.size()))
        return nullptr;
    return paletteItemControllers[index];
}

engine::Color OverlayPlayerItemController::GetFirstUnusedColor(const std::vector<engine::Color>& usedColors) const
{
    for (const engine::Color& color : availableColors)
        if (!Tools::IsColorInList(color, usedColors))
            return color;
    // With every colour in use the first one is returned although it is taken, so callers must not
    // read the result as proof that it is free.
    return availableColors.empty() ? Player::GetAvailableColor(0) : availableColors.front();
}

PaletteItemController* OverlayPlayerItemController::GetFirstUnusedPaletteItem(const std::vector<engine::Color>& usedColors) const
{
    return GetPaletteItem(GetFirstUnusedColor(usedColors));
}

// Passes the name on as typed, even when empty; judging it is left to the callback. The first
// ticked swatch in palette order decides the colour, and the return keeps onOk from being called a
// second time below.
void OverlayPlayerItemController::OnOk()
{
    std::string name = inputName ? inputName->GetText() : std::string();
    for (PaletteItemController* swatch : paletteItemControllers) {
        if (swatch->toggle && swatch->toggle->GetIsOn() && swatch->imageColor) {
            // The swatch's colour as shown, which is opaque for a chosen one.
            if (onOk)
                onOk(name, swatch->imageColor->GetColor());
            return;
        }
    }
    // Reached when no swatch is ticked, for example because none were built: the callback still
    // gets the name, with opaque black.
    if (onOk)
        onOk(name, engine::Color(0, 0, 0, 1));
}

void OverlayPlayerItemController::OnCancel()
{
    if (onCancel)
        onCancel();
}

// No player is passed along, since the overlay keeps none after initializing; the callback itself
// must know whom to delete.
void OverlayPlayerItemController::OnDelete()
{
    if (onDelete)
        onDelete();
}
