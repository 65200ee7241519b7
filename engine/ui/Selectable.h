// The shared part of the pressable widgets (button, toggle, slider, text
// input): the interactable flag and the normal / pressed / disabled look,
// shown as a tint on a target image (the node's own image by default).
#pragma once

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;

class Selectable : public ComponentBase<Selectable> {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);
    // True while a pointer that went down on this widget is still down.
    bool IsPressed() const { return pressed; }

    // The image tinted by the state; nullptr means the node's own image.
    void SetTargetGraphic(Image* image);
    Image* GetTargetGraphic() const;
    void SetStateColors(Color normal, Color pressed, Color disabled);

    bool OnPointerDown(const PointerEvent&) override;
    bool OnPointerUp(const PointerEvent&) override;
    bool OnPointerEnter(const PointerEvent&) override;
    bool OnPointerExit(const PointerEvent&) override;
    bool TakesClicks() const override { return IsEnabled() && CanAct(); }
    void RemapReferences(const CloneMap& map) override;
    void Start() override { ApplyLook(); }

protected:
    // Interactable and its node active: presses count.
    bool CanAct() const;
    void ApplyLook();

private:
    Image* targetGraphic = nullptr;
    Color normalTint = Color::White();
    Color pressedTint { 0.78f, 0.78f, 0.78f, 1 };
    Color disabledTint { 0.78f, 0.78f, 0.78f, 0.5f };
    bool interactable = true;
    bool pressed = false;
    bool inside = false;
};

}
