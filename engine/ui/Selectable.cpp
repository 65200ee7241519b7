// Interactable state and the pressed look.
#include "engine/ui/Selectable.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool on)
{
    if (interactable == on)
        return;
    interactable = on;
    // A press in progress is forgotten, so enabling the control again does not bring back the
    // pressed look.
    if (!on)
        pressed = false;
    ApplyLook();
}

void Selectable::SetTargetGraphic(Image* image)
{
    targetGraphic = image;
    ApplyLook();
}

Image* Selectable::GetTargetGraphic() const
{
    // Can still be null when no target is set and the node has no Image; ApplyLook then does
    // nothing.
    return targetGraphic ? targetGraphic : GetNode().GetComponent<Image>();
}

void Selectable::SetStateColors(Color normal, Color pressedColor, Color disabled)
{
    normalTint = normal;
    pressedTint = pressedColor;
    disabledTint = disabled;
    ApplyLook();
}

bool Selectable::CanAct() const
{
    return interactable && IsEnabled() && GetNode().IsActiveInHierarchy();
}

// Disabled wins over pressed. The pressed tint also needs the pointer inside: sliding off shows
// the normal tint while pressed stays set, so sliding back on shows the pressed tint again.
void Selectable::ApplyLook()
{
    Image* image = GetTargetGraphic();
    if (!image)
        return;
    if (!interactable)
        image->SetStateTint(disabledTint);
    else if (pressed && inside)
        image->SetStateTint(pressedTint);
    else
        image->SetStateTint(normalTint);
}

bool Selectable::OnPointerDown(const PointerEvent&)
{
    if (!CanAct())
        return false;
    pressed = true;
    // Set here as well as in OnPointerEnter, so the pressed look does not depend on an enter event
    // having come first.
    inside = true;
    ApplyLook();
    return true;
}

bool Selectable::OnPointerUp(const PointerEvent&)
{
    pressed = false;
    ApplyLook();
    return false;
}

bool Selectable::OnPointerEnter(const PointerEvent&)
{
    inside = true;
    ApplyLook();
    return false;
}

bool Selectable::OnPointerExit(const PointerEvent&)
{
    inside = false;
    ApplyLook();
    return false;
}

void Selectable::RemapReferences(const CloneMap& map)
{
    map.Remap(targetGraphic);
}

}
