// A pressable area: calls its onClick handlers when a press that began on
// it ends on it without having become a drag, while it is interactable.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public ComponentOf<Button, Selectable> {
public:
    Event<>& OnClick() { return onClick; }
    // Presses the button from code (as a player's click would).
    void Click();

    bool OnPointerClick(const PointerEvent&) override;

private:
    Event<> onClick;
};

}
