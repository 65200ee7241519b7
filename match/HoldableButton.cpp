// Hold-to-repeat presses.
#include "match/HoldableButton.h"

#include "engine/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "framework/util/VestrelColorTools.h"

#include <string>

namespace {

double Now() { return engine::Time::RealtimeSinceStartup(); }

// The image's own colour with the alpha given as two hexadecimal digits.
void Retint(engine::Image* image, const char* alphaDigits)
{
    if (!image)
        return;
    std::string text = VestrelColorTools::ColorToString(image->GetColor()) + alphaDigits;
    // Read with its alpha (Color32ToColor would make it opaque).
    engine::Color32 c = VestrelColorTools::StringToColor32(text);
    image->SetColor(engine::Color::FromBytes(c.r, c.g, c.b, c.a));
}

}

void HoldableButton::InitializeHoldableButton(PressedCallback callback, float minTime)
{
    onPressed = std::move(callback);
    minTimeBetweenEvents = minTime;
}

void HoldableButton::EnableButton(bool enable)
{
    isButtonEnabled = enable;
    Retint(imageButton, enable ? "2D" : "14");
    Retint(imageIconButton, enable ? "FF" : "28");
    if (!enable)
        StopPressing();
}

void HoldableButton::StartPressing()
{
    pressed = true;
    lastPressed = Now();
    lastFiredEvent = 0;
    firedSincePress = false;
}

float HoldableButton::GetTimePressed() const { return float(Now() - lastPressed); }

float HoldableButton::GetTimeLastEvent() const { return float(Now() - lastFiredEvent); }

bool HoldableButton::OnPointerDown(const engine::PointerEvent&)
{
    if (!isButtonEnabled)
        return false;
    StartPressing();
    // Taken, so the release comes back here.
    return true;
}

bool HoldableButton::OnPointerUp(const engine::PointerEvent&)
{
    StopPressing();
    return true;
}

bool HoldableButton::OnPointerEnter(const engine::PointerEvent& e)
{
    // The engine reports a hovering mouse (no button held) as pointer -1.
    if (isButtonEnabled && e.touchId >= 0)
        StartPressing();
    return false;
}

bool HoldableButton::OnPointerExit(const engine::PointerEvent& e)
{
    // A hover ending is no finger leaving: it ends in the very frame a mouse
    // that moved onto the button presses it.
    if (e.touchId >= 0)
        StopPressing();
    return false;
}

void HoldableButton::Update()
{
    if (!pressed || !isButtonEnabled)
        return;
    double now = Now();
    if (firedSincePress && now - lastFiredEvent <= minTimeBetweenEvents)
        return;
    firedSincePress = true;
    lastFiredEvent = now;
    if (onPressed)
        onPressed(float(now - lastPressed));
}

void HoldableButton::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(imageButton);
    map.Remap(imageIconButton);
}
