// Scripted player input for the headless backend.
#include "engine/headless/TestDriver.h"

#include "engine/input/EventSystem.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node* TestDriver::Find(const std::string& path) const
{
    return backend.Scenes().Find(path);
}

bool TestDriver::ScreenPointOf(const std::string& path, Vec2& point)
{
    Node* node = Find(path);
    if (!node) {
        lastError = "no node at " + path;
        return false;
    }
    if (!node->IsActiveInHierarchy()) {
        lastError = "node is inactive: " + path;
        return false;
    }
    // The visible part: the node's rect cut by every clipping ancestor.
    Rect visible = node->GetWorldRect();
    for (Node* n = node->GetParent(); n; n = n->GetParent())
        for (auto& c : n->GetComponents())
            if (c->IsEnabled() && c->ClipsChildren())
                visible = visible.Intersect(n->GetWorldRect());
    if (visible.Empty()) {
        lastError = "node is clipped away or has no size: " + path;
        return false;
    }
    CanvasTransform canvas = CanvasTransform::ForWindow(backend.WindowWidth(), backend.WindowHeight());
    point = canvas.ToWindow(visible.Center());
    return true;
}

bool TestDriver::IsTappable(const std::string& path)
{
    Vec2 point;
    if (!ScreenPointOf(path, point))
        return false;
    CanvasTransform canvas = CanvasTransform::ForWindow(backend.WindowWidth(), backend.WindowHeight());
    Node* hit = EventSystem::Raycast(backend.Scenes(), canvas.ToCanvas(point));
    Node* node = Find(path);
    if (!hit || !hit->IsDescendantOf(*node)) {
        lastError = "node is covered at its centre by " + (hit ? hit->GetPath() : std::string("nothing that takes hits")) + ": " + path;
        return false;
    }
    return true;
}

bool TestDriver::ScrollTo(const std::string& path)
{
    Node* node = Find(path);
    if (!node) {
        lastError = "no node at " + path;
        return false;
    }
    ScrollView* scroll = node->GetParent() ? node->GetParent()->GetComponentInParent<ScrollView>() : nullptr;
    if (!scroll || !scroll->GetContent()) {
        lastError = "node is not inside a scroll view: " + path;
        return false;
    }
    float hidden = scroll->GetContent()->GetWorldRect().height - scroll->GetViewport()->GetWorldRect().height;
    if (hidden > 0) {
        // Moving the content up by d lowers the position by d / hidden.
        float delta = scroll->GetViewport()->GetWorldRect().Center().y - node->GetWorldRect().Center().y;
        float wanted = scroll->GetVerticalNormalizedPosition() - delta / hidden;
        scroll->SetVerticalNormalizedPosition(std::clamp(wanted, 0.0f, 1.0f));
    }
    backend.Frame();
    return true;
}

void TestDriver::TouchFrame(Vec2 at, TouchPhase phase)
{
    InputState input;
    input.touches.push_back({ nextTouchId, at, phase });
    backend.Frame(input);
}

bool TestDriver::Tap(const std::string& path)
{
    Vec2 point;
    if (!IsTappable(path) || !ScreenPointOf(path, point))
        return false;
    TapAt(point.x, point.y);
    return true;
}

void TestDriver::TapAt(float x, float y)
{
    TouchFrame({ x, y }, TouchPhase::Began);
    TouchFrame({ x, y }, TouchPhase::Ended);
    ++nextTouchId;
}

bool TestDriver::Hold(const std::string& path, int frames)
{
    Vec2 point;
    if (!IsTappable(path) || !ScreenPointOf(path, point))
        return false;
    TouchFrame(point, TouchPhase::Began);
    for (int i = 1; i < frames; ++i)
        TouchFrame(point, TouchPhase::Stationary);
    TouchFrame(point, TouchPhase::Ended);
    ++nextTouchId;
    return true;
}

void TestDriver::Drag(Vec2 from, Vec2 to, int steps)
{
    if (steps < 1)
        steps = 1;
    TouchFrame(from, TouchPhase::Began);
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        TouchFrame({ from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t }, TouchPhase::Moved);
    }
    TouchFrame(to, TouchPhase::Ended);
    ++nextTouchId;
}

bool TestDriver::DragNode(const std::string& path, float dx, float dy, int steps)
{
    Vec2 point;
    if (!IsTappable(path) || !ScreenPointOf(path, point))
        return false;
    Drag(point, { point.x + dx, point.y + dy }, steps);
    return true;
}

void TestDriver::Type(const std::string& utf8)
{
    InputState input;
    input.typedText = utf8;
    backend.Frame(input);
}

void TestDriver::PressKey(Key key)
{
    InputState down;
    down.keysPressed.push_back(key);
    backend.Frame(down);
    InputState up;
    up.keysReleased.push_back(key);
    backend.Frame(up);
}

void TestDriver::AdvanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        backend.Frame();
}

void TestDriver::AdvanceTime(float seconds)
{
    int frames = int(std::ceil(seconds / HeadlessBackend::FRAME_TIME - 1e-4f));
    AdvanceFrames(frames < 1 ? 1 : frames);
}

}
