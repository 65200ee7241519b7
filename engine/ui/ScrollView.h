// A vertical scroll view: its content node moves inside the viewport node
// (which clips it) when the player drags, flings or turns the wheel. The
// normalised vertical position runs from 0 (content bottom at the viewport
// bottom) to 1 (content top at the viewport top). Drags, flings and the
// wheel stop at the ends; a position set from code is kept as it is, even
// outside 0..1.
#pragma once

#include "engine/ui/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

class ScrollView : public ComponentOf<ScrollView> {
public:
    // Units per second lost by a fling: the speed is multiplied by this
    // every second.
    static constexpr float DECELERATION_RATE = 0.135f;
    // Canvas units per wheel notch.
    static constexpr float WHEEL_STEP = 120;

    void SetContent(Node* content);
    Node* GetContent() const { return content; }
    // The clipping area; the scroll view's own node when null.
    void SetViewport(Node* viewport);
    Node* GetViewport() const;
    bool GetVertical() const { return vertical; }
    void SetVertical(bool on) { vertical = on; }
    bool GetInertia() const { return inertia; }
    void SetInertia(bool on);

    float GetVerticalNormalizedPosition() const;
    // Moves the content at once (world positions change immediately); values
    // outside 0..1 are allowed and move it past the ends.
    void SetVerticalNormalizedPosition(float position);
    // Moves the content the least distance that shows all of `descendant`
    // (its top when it is taller than the viewport); nothing when it is
    // already shown or lies outside the content.
    void ScrollIntoView(const Node& descendant);
    // Fling speed in canvas units per second (positive moves the content up).
    float GetVelocity() const { return velocity; }
    void StopMovement();
    Event<float>& OnValueChanged() { return onValueChanged; }

    bool OnPointerDown(const PointerEvent&) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool OnScroll(float notches) override;
    void Update() override;
    bool IsAnimating() const override { return velocity != 0 && !dragging; }
    void RemapReferences(const CloneMap& map) override;

private:
    // Moves the content by `dy` canvas units; with `clamp` it stops at the
    // ends and returns false when it had to stop.
    bool MoveContent(float dy, bool clamp);
    float HiddenLength() const;

    Node* content = nullptr;
    Node* viewport = nullptr;
    bool vertical = true;
    bool inertia = true;
    bool dragging = false;
    float velocity = 0;
    double lastDragTime = 0;
    Event<float> onValueChanged;
};

}
