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
    inertia = on;
    if (!on)
        velocity = 0;
}

float ScrollView::HiddenLength() const
{
    if (!content)
        return 0;
    return content->GetWorldRect().height - GetViewport()->GetWorldRect().height;
}

float ScrollView::GetVerticalNormalizedPosition() const
{
    if (!content)
        return 0;
    Rect c = content->GetWorldRect();
    Rect v = GetViewport()->GetWorldRect();
    float hidden = c.height - v.height;
    if (hidden <= 0)
        return v.y > c.y + 0.001f ? 1.0f : 0.0f;
    return (v.y - c.y) / hidden;
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    if (!content)
        return;
    Rect c = content->GetWorldRect();
    Rect v = GetViewport()->GetWorldRect();
    float hidden = c.height - v.height;
    float wantedBottom = v.y - position * hidden;
    MoveContent(wantedBottom - c.y, false);
}

void ScrollView::ScrollIntoView(const Node& descendant)
{
    if (!content || !descendant.IsDescendantOf(*content))
        return;
    Rect r = descendant.GetWorldRect();
    Rect v = GetViewport()->GetWorldRect();
    float dy = 0;
    if (r.YMax() > v.YMax() || r.height > v.height)
        dy = v.YMax() - r.YMax(); // above the top, or too tall: its top to the top
    else if (r.y < v.y)
        dy = v.y - r.y; // below the bottom: its bottom to the bottom
    if (dy != 0) {
        StopMovement();
        MoveContent(dy, true);
    }
}

bool ScrollView::MoveContent(float dy, bool clamp)
{
    if (!content || dy == 0)
        return true;
    bool free = true;
    if (clamp) {
        Rect c = content->GetWorldRect();
        Rect v = GetViewport()->GetWorldRect();
        float hidden = c.height - v.height;
        // The content's bottom may go from v.y - hidden (top shown) to v.y (bottom shown).
        float lowest = hidden > 0 ? v.y - hidden : v.YMax() - c.height;
        float highest = hidden > 0 ? v.y : lowest;
        float bottom = c.y + dy;
        if (bottom < lowest || bottom > highest) {
            bottom = std::clamp(bottom, lowest, highest);
            free = false;
        }
        dy = bottom - c.y;
        if (dy == 0)
            return free;
    }
    // Canvas units to the content's parent frame.
    Node* parent = content->GetParent();
    float localDy = dy;
    if (parent) {
        Vec2 a = parent->WorldToLocal({ 0, 0 });
        Vec2 b = parent->WorldToLocal({ 0, dy });
        localDy = b.y - a.y;
    }
    Vec2 p = content->GetAnchoredPosition();
    content->SetAnchoredPosition({ p.x, p.y + localDy });
    onValueChanged.Invoke(GetVerticalNormalizedPosition());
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
    MoveContent(e.delta.y, true);
    return true;
}

void ScrollView::OnDrag(const PointerEvent& e)
{
    if (!dragging)
        return;
    MoveContent(e.delta.y, true);
    double now = Time::RealtimeSinceStartup();
    float dt = float(now - lastDragTime);
    if (dt <= 0)
        dt = Time::DeltaTime();
    lastDragTime = now;
    if (dt > 0) {
        // Smoothed like a finger: recent movement counts most.
        float instant = e.delta.y / dt;
        velocity = velocity * 0.2f + instant * 0.8f;
    }
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    dragging = false;
    if (!inertia)
        velocity = 0;
}

bool ScrollView::OnScroll(float notches)
{
    if (!vertical || !content)
        return false;
    velocity = 0;
    MoveContent(-notches * WHEEL_STEP, true);
    return true;
}

void ScrollView::Update()
{
    if (dragging || velocity == 0)
        return;
    float dt = Time::DeltaTime();
    if (!MoveContent(velocity * dt, true)) {
        velocity = 0;
        return;
    }
    velocity *= std::pow(DECELERATION_RATE, dt);
    if (std::abs(velocity) < 1)
        velocity = 0;
}

void ScrollView::RemapReferences(const CloneMap& map)
{
    map.Remap(content);
    map.Remap(viewport);
}

}
