// A text row; see SlotTextController.h.
#include "framework/legal/SlotTextController.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Text.h"

// Puts a given string into the row's text part, and does nothing when that part is not set.
void SlotTextController::InitializeSlotText(const std::string& value)
{
    if (text)
        text->SetText(value);
}

void SlotTextController::RemapReferences(const engine::CloneMap& map) { map.Remap(text); }
