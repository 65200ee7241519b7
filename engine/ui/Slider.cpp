// Slider value, rounding and dragging.
#include "engine/ui/Slider.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps one number inside a range and lays out a fill and a handle from it. Pointer presses and
// drags become a fraction of the handle's travel in SetFromPointer, pass through
// SetNormalizedValue and end in SetValue, which constrains, stores, redraws and only then
// notifies. UpdateVisuals and SetFromPointer both rely on HandleTravelInset and must stay each
// other's inverse, or the handle would drift from the pointer.
float Slider::Constrain(float v) const
{
    // A reversed range such as 10 to 0 is allowed, but std::clamp needs its lower bound first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp and never equal the stored value.
    if (std::isnan(v))
        v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::SetRange(float min, float max)
{
    minValue = min;
    maxValue = max;
    // A value of 8 in a new range of 0 to 5 becomes 5.
    SetValue(value);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on)
{
    wholeNumbers = on;
    SetValue(value);
}

void Slider::SetValue(float v, bool notify)
{
    v = Constrain(v);
    if (v == value) {
        UpdateVisuals();
        return;
    }
    value = v;
    // Handlers run last, so they see the new value and visuals.
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value);
}

float Slider::GetNormalizedValue() const
{
    if (maxValue == minValue)
        return 0;
    // A reversed range works too: 7.5 in 10 to 0 gives -2.5 / -10 = 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n, bool notify)
{
    SetValue(minValue + std::clamp(n, 0.0f, 1.0f) * (maxValue - minValue), notify);
}

void Slider::SetFillRect(Node* fill)
{
    fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(Node* handle)
{
    handleRect = handle;
    UpdateVisuals();
}

float Slider::HandleTravelInset() const
{
    return handleRect ? handleRect->GetRectSize().x / 2 : 0;
}

void Slider::UpdateVisuals()
{
    // The handle's centre travels from half a handle inside the left end to
    // half a handle inside the right end, so it never hangs over the edge;
    // the fill ends under the handle's centre.
    float n = GetNormalizedValue();
    // With a 40 wide handle this runs from +20 at n = 0, through 0 in the middle, to -20 at n = 1.
    float offset = (1 - 2 * n) * HandleTravelInset();
    if (fillRect) {
        fillRect->SetAnchors({ 0, fillRect->GetAnchorMin().y }, { n, fillRect->GetAnchorMax().y });
        fillRect->SetSizeDelta({ offset, fillRect->GetSizeDelta().y });
        fillRect->SetAnchoredPosition({ offset * fillRect->GetPivot().x, fillRect->GetAnchoredPosition().y });
    }
    if (handleRect) {
        handleRect->SetAnchors({ n, handleRect->GetAnchorMin().y }, { n, handleRect->GetAnchorMax().y });
        handleRect->SetAnchoredPosition({ offset, handleRect->GetAnchoredPosition().y });
    }
}

void Slider::SetFromPointer(Vec2 canvasPoint)
{
    // In the slider's own frame, where the handle's size is measured, so a
    // scaled parent does not stretch the travel.
    Vec2 p = GetNode().WorldToLocal(canvasPoint);
    Rect r = GetNode().GetLocalRect();
    // The cap keeps the travel from going negative when the handle is wider than the slider.
    float inset = std::min(HandleTravelInset(), r.width / 2);
    float travel = r.width - 2 * inset;
    if (travel <= 0)
        return;
    // On a 200 wide slider with inset 20, a press 60 from the left gives 40 / 160 = 0.25.
    SetNormalizedValue((p.x - r.x - inset) / travel);
}

bool Slider::OnPointerDown(const PointerEvent& e)
{
    if (!Selectable::OnPointerDown(e))
        return false;
    SetFromPointer(e.position);
    return true;
}

bool Slider::OnBeginDrag(const PointerEvent& e)
{
    if (!CanAct())
        return false;
    SetFromPointer(e.position);
    return true;
}

void Slider::OnDrag(const PointerEvent& e)
{
    // Checked on each move, so disabling the slider stops a drag under way.
    if (CanAct())
        SetFromPointer(e.position);
}

void Slider::RemapReferences(const CloneMap& map)
{
    Selectable::RemapReferences(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
}

}
