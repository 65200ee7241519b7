// Clicking a button.
#include "engine/ui/Button.h"

namespace engine {

void Button::Click()
{
    if (CanAct())
        onClick.Invoke();
}

bool Button::OnPointerClick(const PointerEvent&)
{
    // Checked again at click time, because the button may have been disabled since the press
    // began.
    if (!CanAct())
        return false;
    onClick.Invoke();
    return true;
}

}
