// A button that repeats while it is held: the first event on the first
// frame of the press, then at most one event per interval, each with the
// seconds held so far so the caller can speed up (the editor's year buttons).
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Image;
}

class HoldableButton : public engine::ComponentOf<HoldableButton> {
public:
    using PressedCallback = std::function<void(float secondsHeld)>;

    static constexpr float DEFAULT_SPEED = 0.1f;

    engine::Image* imageButton = nullptr;
    engine::Image* imageIconButton = nullptr;

    void InitializeHoldableButton(PressedCallback onPressed, float minTimeBetweenEvents);

    float GetMinTimeBetweenEvents() const { return minTimeBetweenEvents; }
    void SetMinTimeBetweenEvents(float seconds) { minTimeBetweenEvents = seconds; }
    bool IsPressed() const { return pressed; }
    bool IsButtonEnabled() const { return isButtonEnabled; }

    // Enables or disables the button: the background shows its colour at
    // alpha 2D (enabled) or 14, the icon at FF or 28. Disabling releases it.
    void EnableButton(bool enable);

    void StartPressing();
    void StopPressing() { pressed = false; }
    // Seconds since the press, and since the last event.
    float GetTimePressed() const;
    float GetTimeLastEvent() const;

    // A press, or a finger sliding onto the button, starts it; lifting the
    // finger or sliding off ends it. A mouse merely hovering is no press.
    bool OnPointerDown(const engine::PointerEvent& e) override;
    bool TakesClicks() const override { return IsEnabled(); }
    bool OnPointerUp(const engine::PointerEvent& e) override;
    bool OnPointerEnter(const engine::PointerEvent& e) override;
    bool OnPointerExit(const engine::PointerEvent& e) override;
    void Update() override;
    bool IsAnimating() const override { return pressed; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool pressed = false;
    // Real time since start-up; kept in double so a long session keeps
    // millisecond steps.
    double lastPressed = 0;
    double lastFiredEvent = 0;
    // No event yet since the press: the next frame fires whatever the clock says.
    bool firedSincePress = false;
    PressedCallback onPressed;
    bool isButtonEnabled = true;
    float minTimeBetweenEvents = DEFAULT_SPEED;
};
