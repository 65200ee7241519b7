// A horizontal slider from min (left) to max (right): pressing or dragging
// on its rect moves the value, whole numbers round it, a fill node grows
// from the left and a handle node follows the value.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Node;

class Slider : public ComponentOf<Slider, Selectable> {
public:
    float GetMinValue() const { return minValue; }
    float GetMaxValue() const { return maxValue; }
    // Keeps the value inside the new range (notifying when it moves).
    void SetRange(float min, float max);
    bool GetWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool on);
    float GetValue() const { return value; }
    // Clamped to the range and rounded when whole numbers are on; the
    // handlers hear it only when the value changes and notify is true.
    void SetValue(float v, bool notify = true);
    // 0 at min, 1 at max.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float n, bool notify = true);
    Event<float>& OnValueChanged() { return onValueChanged; }

    // The fill (stretched from the left edge to the value) and the handle
    // (anchored at the value); either may be null.
    void SetFillRect(Node* fill);
    void SetHandleRect(Node* handle);

    bool OnPointerDown(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void RemapReferences(const CloneMap& map) override;

private:
    float Constrain(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 canvasPoint);
    // Half the handle's width: how far inside each end its centre stops.
    float HandleTravelInset() const;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Node* fillRect = nullptr;
    Node* handleRect = nullptr;
    Event<float> onValueChanged;
};

}
