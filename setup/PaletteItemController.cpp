// One colour swatch of the player overlay.
#include "setup/PaletteItemController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

// Sets up one colour swatch and switches it between choosable and taken. The colour has to be set
// before SetAvailable, which builds the faded colour from the one the image holds. Null parts are
// skipped, and a swatch without a toggle counts as available.
void PaletteItemController::InitializePaletteItem(engine::Color color, engine::ToggleGroup* toggleGroupPalette)
{
    if (imageColor)
        imageColor->SetColor(color);
    if (toggle)
        toggle->SetGroup(toggleGroupPalette);
}

void PaletteItemController::CheckAsSelected()
{
    if (toggle)
        toggle->SetIsOn(true);
}

void PaletteItemController::SetAvailable(bool available)
{
    if (imageColor)
        imageColor->SetColor(ThemeWidgets::WithAlpha8(imageColor->GetColor(), available ? AVAILABLE_ALPHA : UNAVAILABLE_ALPHA));
    if (toggle)
        toggle->SetInteractable(available);
    if (takenMark)
        takenMark->SetActive(!available);
}

bool PaletteItemController::IsAvailable() const { return !toggle || toggle->IsInteractable(); }
