// A scroll view: its content node moves inside the viewport node (which
// clips it) along one axis when the player drags, flings or turns the wheel.
// Down a tall list the normalised position runs from 0 (content bottom at
// the viewport bottom) to 1 (content top at the viewport top); across a wide
// one from 0 (content left at the viewport left) to 1 (content right at the
// viewport right). Drags, flings and the wheel stop at the ends; a position
// set from code is kept as it is, even outside 0..1.
#pragma once

#include "engine/Geometry.h"
#include "engine/ui/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

class ScrollView : public ComponentOf<ScrollView> {
public:
    enum class Axis { Vertical, Horizontal };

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
    // Whether the player may scroll at all (along the axis, whichever it is).
    bool GetVertical() const { return vertical; }
    void SetVertical(bool on) { vertical = on; }
    // The axis the content moves along; changing it stops a fling. The
    // content's own layout (anchors, its group's direction) is the builder's
    // (Widgets::SetScrollAxis turns both together).
    Axis GetAxis() const { return axis; }
    void SetAxis(Axis value);
    bool IsHorizontal() const { return axis == Axis::Horizontal; }
    bool GetInertia() const { return inertia; }
    void SetInertia(bool on);

    float GetVerticalNormalizedPosition() const;
    // Moves the content at once (world positions change immediately); values
    // outside 0..1 are allowed and move it past the ends.
    void SetVerticalNormalizedPosition(float position);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    // The normalised position along the axis.
    float GetNormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Moves the content the least distance that shows all of `descendant`
    // (its start, top or left, when it is longer than the viewport); nothing
    // when it is already shown or lies outside the content.
    void ScrollIntoView(const Node& descendant);
    // Fling speed in canvas units per second along the axis (positive moves
    // the content up, or right).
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
    // Moves the content by `d` canvas units along the axis; with `clamp` it
    // stops at the ends and returns false when it had to stop.
    bool MoveContent(float d, bool clamp);
    // A pointer's movement along the axis.
    float Along(const Vec2& delta) const { return IsHorizontal() ? delta.x : delta.y; }

    Node* content = nullptr;
    Node* viewport = nullptr;
    bool vertical = true;
    Axis axis = Axis::Vertical;
    bool inertia = true;
    bool dragging = false;
    float velocity = 0;
    double lastDragTime = 0;
    Event<float> onValueChanged;
};

}
