// Scrolling the content of a scroll view.
#include "engine/ui/ScrollView.h"

#include "engine/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollView::SetContent(Node* c) { content = c; }

void ScrollView::SetViewport(Node* v) { viewport = v; }

Node* ScrollView::GetViewport() const { return viewport ? viewport : &GetNode(); }

void ScrollView::SetInertia(bool on)
{
    // Switching inertia off also ends a fling that is already running.
    inertia = on;
    if (!on)
        velocity = 0;
}

void ScrollView::SetAxis(Axis value)
{
    if (axis == value)
        return;
    axis = value;
    velocity = 0;
    dragging = false;
}

float ScrollView::GetVerticalNormalizedPosition() const
{
    if (!content)
        return 0;
    Rect c = content->GetWorldRect();
    Rect v = GetViewport()->GetWorldRect();
    float hidden = c.height - v.height;
    // Content that fits has no range to divide by, so the answer is only 0 or 1: 1 when its bottom
    // lies below the viewport's bottom by more than the rounding tolerance.
    if (hidden <= 0)
        return v.y > c.y + 0.001f ? 1.0f : 0.0f;
    return (v.y - c.y) / hidden;
}

float ScrollView::GetHorizontalNormalizedPosition() const
{
    if (!content)
        return 0;
    Rect c = content->GetWorldRect();
    Rect v = GetViewport()->GetWorldRect();
    float hidden = c.width - v.width;
    if (hidden <= 0)
        return v.x > c.x + 0.001f ? 1.0f : 0.0f;
    return (v.x - c.x) / hidden;
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    if (!content)
        return;
    Rect c = content->GetWorldRect();
    Rect v = GetViewport()->GetWorldRect();
    float hidden = c.height - v.height;
    float wantedBottom = v.y - position * hidden;
    Axis saved = axis;
    axis = Axis::Vertical;
    MoveContent(wantedBottom - c.y, false);
    axis = saved;
}

void ScrollView::SetHorizontalNormalizedPosition(float position)
{
    if (!content)
        return;
    Rect c = content->GetWorldRect();
    Rect v = GetViewport()->GetWorldRect();
    float hidden = c.width - v.width;
    float wantedLeft = v.x - position * hidden;
    Axis saved = axis;
    axis = Axis::Horizontal;
    MoveContent(wantedLeft - c.x, false);
    axis = saved;
}

float ScrollView::GetNormalizedPosition() const
{
    return IsHorizontal() ? GetHorizontalNormalizedPosition() : GetVerticalNormalizedPosition();
}

void ScrollView::SetNormalizedPosition(float position)
{
    if (IsHorizontal())
        SetHorizontalNormalizedPosition(position);
    else
        SetVerticalNormalizedPosition(position);
}

void ScrollView::ScrollIntoView(const Node& descendant)
{
    if (!content || !descendant.IsDescendantOf(*content))
        return;
    Rect r = descendant.GetWorldRect();
    Rect v = GetViewport()->GetWorldRect();
    float d = 0;
    if (IsHorizontal()) {
        if (r.x < v.x || r.width > v.width)
            d = v.x - r.x; // left of the view, or too wide: its left to the left
        else if (r.XMax() > v.XMax())
            d = v.XMax() - r.XMax(); // right of the view: its right to the right
    } else if (r.YMax() > v.YMax() || r.height > v.height) {
        d = v.YMax() - r.YMax(); // above the top, or too tall: its top to the top
    } else if (r.y < v.y) {
        d = v.y - r.y; // below the bottom: its bottom to the bottom
    }
    if (d != 0) {
        StopMovement();
        MoveContent(d, true);
    }
}

bool ScrollView::MoveContent(float d, bool clamp)
{
    if (!content || d == 0)
        return true;
    bool horizontal = IsHorizontal();
    bool free = true;
    if (clamp) {
        Rect c = content->GetWorldRect();
        Rect v = GetViewport()->GetWorldRect();
        float start, lowest, highest;
        if (horizontal) {
            // The content's left may go from v.x - hidden (right end shown)
            // to v.x (left end shown); a short list keeps its left at v.x.
            float hidden = c.width - v.width;
            lowest = hidden > 0 ? v.x - hidden : v.x;
            highest = v.x;
            start = c.x;
        } else {
            // The content's bottom may go from v.y - hidden (top shown) to v.y
            // (bottom shown); a short list keeps its top at the view's top.
            float hidden = c.height - v.height;
            lowest = hidden > 0 ? v.y - hidden : v.YMax() - c.height;
            highest = hidden > 0 ? v.y : lowest;
            start = c.y;
        }
        float moved = start + d;
        if (moved < lowest || moved > highest) {
            moved = std::clamp(moved, lowest, highest);
            free = false;
        }
        d = moved - start;
        if (d == 0)
            return free;
    }
    // Canvas units to the content's parent frame.
    Vec2 world = horizontal ? Vec2 { d, 0 } : Vec2 { 0, d };
    Vec2 local = world;
    if (Node* parent = content->GetParent()) {
        Vec2 a = parent->WorldToLocal({ 0, 0 });
        local = parent->WorldToLocal(world) - a;
    }
    Vec2 p = content->GetAnchoredPosition();
    content->SetAnchoredPosition(horizontal ? Vec2 { p.x + local.x, p.y } : Vec2 { p.x, p.y + local.y });
    onValueChanged.Invoke(GetNormalizedPosition());
    return free;
}

void ScrollView::StopMovement() { velocity = 0; }

bool ScrollView::OnPointerDown(const PointerEvent&)
{
    // A finger on a flinging list catches it.
    velocity = 0;
    return false;
}

bool ScrollView::OnBeginDrag(const PointerEvent& e)
{
    if (!vertical || !content)
        return false;
    dragging = true;
    velocity = 0;
    lastDragTime = Time::RealtimeSinceStartup();
    MoveContent(Along(e.delta), true);
    return true;
}

void ScrollView::OnDrag(const PointerEvent& e)
{
    if (!dragging)
        return;
    MoveContent(Along(e.delta), true);
    double now = Time::RealtimeSinceStartup();
    float dt = float(now - lastDragTime);
    if (dt <= 0)
        dt = Time::DeltaTime();
    lastDragTime = now;
    if (dt > 0) {
        // Smoothed like a finger: recent movement counts most.
        float instant = Along(e.delta) / dt;
        velocity = velocity * 0.2f + instant * 0.8f;
    }
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    // With inertia on, the velocity gathered by OnDrag is kept, and Update carries on from it as a
    // fling once dragging is false.
    dragging = false;
    if (!inertia)
        velocity = 0;
}

bool ScrollView::OnScroll(float notches)
{
    if (!vertical || !content)
        return false;
    velocity = 0;
    // The wheel turned up shows the list's start: its top, or its left end.
    MoveContent((IsHorizontal() ? notches : -notches) * WHEEL_STEP, true);
    return true;
}

void ScrollView::Update()
{
    if (dragging || velocity == 0)
        return;
    float dt = Time::DeltaTime();
    // Reaching an end stops the fling at once; there is no bounce.
    if (!MoveContent(velocity * dt, true)) {
        velocity = 0;
        return;
    }
    // Raising the rate to dt makes the slowdown independent of the frame rate: two steps of 0.5 s
    // multiply the speed by 0.135 in total, as one step of 1 s does.
    velocity *= std::pow(DECELERATION_RATE, dt);
    // Decay alone would creep towards zero for a long time; the cut-off ends the fling, and
    // IsAnimating turns false with it.
    if (std::abs(velocity) < 1)
        velocity = 0;
}

void ScrollView::RemapReferences(const CloneMap& map)
{
    map.Remap(content);
    map.Remap(viewport);
}

}
