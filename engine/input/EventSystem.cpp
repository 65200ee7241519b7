// Pointer routing, drag detection, clicks and keyboard focus.
#include "engine/input/EventSystem.h"

#include "engine/input/HitTest.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

// Turns each frame's input into calls on the components under the pointer. Process drives it: it
// cancels pointers no longer listed, passes touches through Begin, Move and End, then handles
// hover, the wheel, key navigation and finally the text and keys of the focused input. A press
// lives in the pointers map under its touch id from Begin to End. That state holds raw pointers
// into the scene, so ForgetDestroyed runs as a flush observer to clear the dead ones. The variable
// here keeps the first EventSystem constructed; another made while it is set does not replace it.
EventSystem* instance = nullptr;

// The node and its ancestors, nearest first.
std::vector<Node*> Chain(Node* node)
{
    // A null node gives an empty chain, so callers need no special case when a ray hits nothing.
    std::vector<Node*> chain;
    for (Node* n = node; n; n = n->GetParent())
        chain.push_back(n);
    return chain;
}

bool InChain(Node* node, Node* ancestor)
{
    return node && ancestor && node->IsDescendantOf(*ancestor);
}

// Walks in tree order and overwrites hit on each match, so the last match wins: a child beats its
// parent and a later sibling an earlier one. Raycast carries the same hit across the roots, so a
// later root beats an earlier one.
void RaycastTree(Node& node, Vec2 p, bool clipped, const Rect& clip, Node*& hit)
{
    if (!node.IsActiveSelf() || node.IsDestroyed())
        return;
    Rect world = node.GetWorldRect();
    bool inside = world.Contains(p) && (!clipped || clip.Contains(p));
    bool clips = false;
    for (auto& c : node.GetComponents()) {
        if (!c->IsEnabled())
            continue;
        if (inside && c->IsRaycastTarget())
            hit = &node;
        clips = clips || c->ClipsChildren();
    }
    // Outside a clipping node nothing below it can be hit. A node that does not clip is still
    // descended into, since its children may reach beyond its rect.
    if (clips && !inside)
        return;
    Rect childClip = clip;
    // Nested clips narrow each other. The clip rect means nothing until clipped is true, which is
    // why the first clipping node uses its own rect alone.
    if (clips)
        childClip = clipped ? clip.Intersect(world) : world;
    for (int i = 0; i < node.GetChildCount(); ++i)
        RaycastTree(node.GetChild(i), p, clipped || clips, childClip, hit);
}

}

EventSystem::EventSystem()
{
    if (!instance)
        instance = this;
    Node::AddFlushObserver(this, [this] { ForgetDestroyed(); });
}

EventSystem::~EventSystem()
{
    Node::RemoveFlushObserver(this);
    if (instance == this)
        instance = nullptr;
}

EventSystem* EventSystem::Instance() { return instance; }

void EventSystem::SetFocus(TextInput* input)
{
    TextInput* old = focus;
    // The new focus is stored before the old input is told, so anything that asks during Unfocus
    // already gets the new one.
    focus = input;
    if (old && old != input)
        old->Unfocus();
}

Node* EventSystem::Raycast(SceneManager& scenes, Vec2 canvasPoint)
{
    Node* hit = nullptr;
    scenes.ForEachRoot([&](Node& root) { RaycastTree(root, canvasPoint, false, Rect(), hit); });
    return hit;
}

// Only nodes in one of the two chains get an event. Moving from A/B to A/C sends an exit to B and
// an enter to C, while A notices nothing. Exits go from the innermost node outwards, enters from
// the outermost inwards.
void EventSystem::UpdateHover(std::vector<Node*>& hovered, Node* hit, const PointerEvent& e)
{
    std::vector<Node*> now = Chain(hit);
    for (Node* n : hovered)
        if (std::find(now.begin(), now.end(), n) == now.end() && !n->IsDestroyed())
            for (auto& c : n->GetComponents())
                c->OnPointerExit(e);
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (std::find(hovered.begin(), hovered.end(), *it) == hovered.end())
            for (auto& c : (*it)->GetComponents())
                c->OnPointerEnter(e);
    hovered = std::move(now);
}

void EventSystem::Begin(int id, Vec2 window, const CanvasTransform& canvas, SceneManager& scenes)
{
    // A touch that begins again without having ended: close the old press first.
    if (auto old = pointers.find(id); old != pointers.end())
        End(id, canvas.ToWindow(old->second.lastCanvas), true, canvas, scenes);
    Pointer& p = pointers[id];
    p = Pointer();
    Vec2 at = canvas.ToCanvas(window);
    p.pressWindow = window;
    p.pressCanvas = at;
    p.lastCanvas = at;
    PointerEvent e { id, at, at, {}, false };
    Node* hit = Raycast(scenes, at);
    // Kept apart from pressNode because a drag is searched for again from here: a button may take
    // the press while a scroll view around it takes the drag.
    p.downHit = hit;
    UpdateHover(p.hovered, hit, e);
    // The press goes up the chain to the first node that takes it.
    for (Node* n : Chain(hit)) {
        bool taken = false;
        // Each enabled component of the node gets the press, even after one has taken it; only the
        // climb to the parent stops.
        for (auto& c : n->GetComponents())
            if (c->IsEnabled() && c->OnPointerDown(e))
                taken = true;
        if (taken) {
            p.pressNode = n;
            break;
        }
    }
    // A press anywhere else ends the edit of the focused input.
    if (focus && !InChain(hit, &focus->GetNode()))
        focus->Unfocus();
}

void EventSystem::Move(Pointer& p, Vec2 window, const CanvasTransform& canvas, SceneManager& scenes)
{
    Vec2 at = canvas.ToCanvas(window);
    int id = 0;
    // The id is found by address, so p must be the element inside the map and not a copy.
    for (auto& [key, value] : pointers)
        if (&value == &p)
            id = key;
    PointerEvent e { id, at, p.pressCanvas, at - p.lastCanvas, p.dragging };
    if (!p.dragging) {
        Vec2 d = window - p.pressWindow;
        // The distance is in window pixels, so the canvas scale does not change how far a finger
        // must travel. With a threshold of 10, a move of 6 by 8 is just enough. The second test
        // keeps a still finger from dragging when the threshold is 0.
        if (std::sqrt(d.x * d.x + d.y * d.y) >= float(dragThreshold) && (d.x != 0 || d.y != 0)) {
            // Past the threshold: a drag, and from now on never a click.
            p.dragging = true;
            p.eligibleForClick = false;
            e.dragging = true;
            // The first delta covers the whole way from the press, so the distance spent reaching
            // the threshold is not lost.
            e.delta = at - p.pressCanvas;
            // The first component to accept gets the drag, with OnDrag from the next move on. If
            // none accepts, the pointer still counts as dragging: the search is not repeated and
            // the click stays lost.
            for (Node* n : Chain(p.downHit)) {
                for (auto& c : n->GetComponents()) {
                    if (c->IsEnabled() && c->OnBeginDrag(e)) {
                        p.dragComponent = c.get();
                        break;
                    }
                }
                if (p.dragComponent)
                    break;
            }
        }
    } else if (p.dragComponent) {
        // Every frame, moved or not, so a finger that stops also stops a fling.
        p.dragComponent->OnDrag(e);
    }
    UpdateHover(p.hovered, Raycast(scenes, at), e);
    p.lastCanvas = at;
}

void EventSystem::End(int id, Vec2 window, bool canceled, const CanvasTransform& canvas, SceneManager& scenes)
{
    auto it = pointers.find(id);
    if (it == pointers.end())
        return;
    // Copied out and erased before any handler runs, so p stays valid whatever handlers do to the
    // map, and the press no longer counts as held.
    Pointer p = it->second;
    pointers.erase(it);
    Vec2 at = canvas.ToCanvas(window);
    PointerEvent e { id, at, p.pressCanvas, at - p.lastCanvas, p.dragging };
    Node* hit = Raycast(scenes, at);
    if (p.pressNode && !p.pressNode->IsDestroyed()) {
        // Disabled components are told as well, so one that was switched off during the press
        // still learns that it ended.
        for (auto& c : p.pressNode->GetComponents())
            c->OnPointerUp(e);
        // A click needs a press that was neither canceled nor dragged, released over the node that
        // took it. The first enabled component to accept it ends the search.
        if (!canceled && p.eligibleForClick && InChain(hit, p.pressNode)) {
            for (auto& c : p.pressNode->GetComponents())
                if (c->IsEnabled() && c->OnPointerClick(e))
                    break;
        }
    }
    // A canceled drag gets its end too, so the component is not left in the middle of one.
    if (p.dragComponent)
        p.dragComponent->OnEndDrag(e);
    // A lifted finger hovers over nothing.
    UpdateHover(p.hovered, nullptr, e);
}

void EventSystem::Process(const InputState& input, const CanvasTransform& canvas, SceneManager& scenes)
{
    // Pointers that vanished without an end (focus loss) are canceled.
    std::vector<int> gone;
    // The ids are collected first because End erases from the map, which would break this loop.
    for (auto& [id, p] : pointers) {
        bool listed = std::any_of(input.touches.begin(), input.touches.end(), [id = id](const Touch& t) { return t.id == id; });
        if (!listed)
            gone.push_back(id);
    }
    for (int id : gone)
        End(id, canvas.ToWindow(pointers[id].lastCanvas), true, canvas, scenes);

    for (const Touch& t : input.touches) {
        switch (t.phase) {
        case TouchPhase::Began:
            Begin(t.id, t.position, canvas, scenes);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (auto it = pointers.find(t.id); it != pointers.end())
                Move(it->second, t.position, canvas, scenes);
            else
                Begin(t.id, t.position, canvas, scenes);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (auto it = pointers.find(t.id); it != pointers.end()) {
                // The last stretch counts as movement: a touch that jumps past the threshold in
                // its final frame ends as a drag, not as a click.
                Move(it->second, t.position, canvas, scenes);
                End(t.id, t.position, t.phase == TouchPhase::Canceled, canvas, scenes);
            }
            break;
        }
    }

    // Mouse hover without a button held.
    if (pointers.empty() && input.hoverPresent) {
        Vec2 at = canvas.ToCanvas(input.hoverPosition);
        PointerEvent e { -1, at, at, {}, false };
        UpdateHover(mouseHovered, Raycast(scenes, at), e);
    } else if (!mouseHovered.empty()) {
        // The hover ends as the hovering mouse (-1), as it began.
        PointerEvent e;
        e.touchId = -1;
        UpdateHover(mouseHovered, nullptr, e);
    }

    if (input.wheelY != 0) {
        Vec2 at = canvas.ToCanvas(input.wheelPosition);
        for (Node* n : Chain(Raycast(scenes, at))) {
            bool taken = false;
            // The short circuit gives the wheel to one component at most, unlike a press, which
            // goes to the whole node.
            for (auto& c : n->GetComponents())
                taken = taken || (c->IsEnabled() && c->OnScroll(input.wheelY));
            if (taken)
                break;
        }
    }

    // Must come before the focused input gets its keys. If that input gave up the focus on Enter,
    // navigation running afterwards would see no focus and use the same Enter to press a widget.
    NavigateKeys(input, canvas, scenes);

    if (focus) {
        if (!input.typedText.empty())
            focus->ReceiveText(input.typedText);
        // Checked again after each call, since handling text or a key may end the edit and clear
        // the focus.
        if (focus)
            focus->SetComposition(input.compositionText);
        for (Key k : input.keysPressed)
            if (focus)
                focus->ReceiveKey(k);
    }
}

// Has to run while destroyed nodes can still be read, because it asks each one whether it is
// destroyed. Every raw pointer kept between frames needs a line here.
void EventSystem::ForgetDestroyed()
{
    auto dead = [](Node* n) { return n && n->IsDestroyed(); };
    for (auto& [id, p] : pointers) {
        if (dead(p.downHit))
            p.downHit = nullptr;
        if (dead(p.pressNode))
            p.pressNode = nullptr;
        if (p.dragComponent && p.dragComponent->GetNode().IsDestroyed())
            p.dragComponent = nullptr;
        std::erase_if(p.hovered, dead);
    }
    std::erase_if(mouseHovered, dead);
    if (focus && focus->GetNode().IsDestroyed())
        focus = nullptr;
    if (keyFocus && keyFocus->GetNode().IsDestroyed())
        SetKeyFocus(nullptr);
}

void EventSystem::SetKeyNavigation(bool on)
{
    keyNavigation = on;
    if (!on)
        SetKeyFocus(nullptr);
}

void EventSystem::SetKeyFocus(Selectable* widget)
{
    if (widget == keyFocus)
        return;
    keyFocus = widget;
    // Rises only on a real change, so comparing stamps shows whether the focus moved in between.
    ++keyFocusStamp;
}

std::string EventSystem::GetKeyFocusLabel() const
{
    if (!keyFocus)
        return {};
    // The first shown text under the widget, in tree order.
    std::function<const Text*(const Node&)> find = [&](const Node& n) -> const Text* {
        if (!n.IsActiveSelf())
            return nullptr;
        if (const Text* t = n.GetComponent<Text>(); t && !t->GetText().empty())
            return t;
        for (int i = 0; i < n.GetChildCount(); ++i)
            if (const Text* t = find(n.GetChild(i)))
                return t;
        return nullptr;
    };
    const Node& node = keyFocus->GetNode();
    const Text* label = find(node);
    // A widget with no shown text is named by its node instead.
    return label ? label->GetText() : node.GetName();
}

// The hover list includes ancestors, so pointing at the label inside a button counts as the
// button. It is empty while a pointer is held, and the answer is then false.
bool EventSystem::HoversClickable() const
{
    for (const Node* n : mouseHovered)
        if (!n->IsDestroyed() && n->IsActiveInHierarchy())
            for (const auto& c : n->GetComponents())
                if (c->TakesClicks())
                    return true;
    return false;
}

bool EventSystem::GetKeyFocusRect(const CanvasTransform& canvas, Rect& rect) const
{
    if (!keyFocus || !keyFocus->GetNode().IsActiveInHierarchy())
        return false;
    rect = canvas.ToWindow(keyFocus->GetNode().GetWorldRect());
    return true;
}

// The image's shape decides the corner and half the shorter side limits it. A 300 by 90 widget
// with a corner radius of 60 gets 45, which at a scale of 0.5 is 22.5 window pixels.
float EventSystem::GetKeyFocusRadius(const CanvasTransform& canvas) const
{
    float radius = focusRing.radius;
    if (keyFocus) {
        Node& node = keyFocus->GetNode();
        Rect rect = node.GetWorldRect();
        float half = std::min(rect.width, rect.height) / 2;
        if (const Image* image = node.GetComponent<Image>()) {
            if (image->GetShape() == Image::Shape::Circle)
                radius = half;
            else if (image->GetShape() == Image::Shape::RoundedRectangle)
                radius = std::min(image->GetCornerRadius(), half);
        }
        radius = std::min(radius, half);
    }
    return std::max(0.0f, radius) * canvas.scale;
}

void EventSystem::NavigateKeys(const InputState& input, const CanvasTransform& canvas, SceneManager& scenes)
{
    keysUsed = false;
    if (!keyNavigation || focus)
        return;
    // Recovers the window size that QueryTap wants: a canvas 1080 wide at scale 0.5 gives 540.
    // Rounding matters, as a float product just under 540 would be cut to 539.
    int w = int(std::lround(canvas.canvasSize.x * canvas.scale));
    int h = int(std::lround(canvas.canvasSize.y * canvas.scale));
    // What a player could press now, in tree order: also what a scroll view
    // that can be pressed has scrolled out of sight (focusing it scrolls it in).
    std::vector<Selectable*> reachable;
    std::function<void(Node&, ScrollView*)> visit = [&](Node& n, ScrollView* scroller) {
        if (!n.IsActiveSelf())
            return;
        Selectable* widget = n.GetComponent<Button>();
        if (!widget)
            widget = n.GetComponent<Toggle>();
        if (widget && widget->IsEnabled() && widget->IsInteractable()) {
            TapQuery tap = QueryTap(scenes, n, w, h);
            bool scrolledAway = scroller && tap.status == TapQuery::Status::Hidden
                && QueryTap(scenes, scroller->GetNode(), w, h).Tappable();
            if (tap.Tappable() || scrolledAway)
                reachable.push_back(widget);
        }
        ScrollView* inner = n.GetComponent<ScrollView>();
        // The nearest enabled scroll view is passed down, so an inner one replaces the outer for
        // everything inside it.
        for (int i = 0; i < n.GetChildCount(); ++i)
            visit(n.GetChild(i), inner && inner->IsEnabled() ? inner : scroller);
    };
    std::function<void(Node&)> walk = [&](Node& n) { visit(n, nullptr); };
    // A focused widget that went out of reach loses the focus.
    bool anyKey = !input.keysPressed.empty();
    // The walk queries the hit rule for each enabled, interactable button and toggle, so it waits
    // for a key. A widget that went out of reach therefore keeps the focus until the next key
    // press.
    if (keyFocus && anyKey) {
        scenes.ForEachRoot(walk);
        if (std::find(reachable.begin(), reachable.end(), keyFocus) == reachable.end())
            SetKeyFocus(nullptr);
    }
    for (Key k : input.keysPressed) {
        int step = (k == Key::Tab || k == Key::Down) ? 1 : (k == Key::BackTab || k == Key::Up) ? -1 : 0;
        if (step != 0) {
            // Reuses the list if the check above has filled it; walking again would add each
            // widget twice.
            if (reachable.empty())
                scenes.ForEachRoot(walk);
            if (reachable.empty())
                continue;
            auto at = std::find(reachable.begin(), reachable.end(), keyFocus);
            int n = int(reachable.size());
            // Wraps at both ends. With five widgets, forward from 4 gives (4 + 1 + 5) % 5 = 0 and
            // back from 0 gives (0 - 1 + 5) % 5 = 4; adding n keeps the remainder from being
            // negative. With nothing focused, a forward step starts at the first and a backward
            // one at the last.
            int index = at == reachable.end() ? (step > 0 ? 0 : n - 1) : (int(at - reachable.begin()) + step + n) % n;
            SetKeyFocus(reachable[size_t(index)]);
            // Only the nearest scroll view above the widget is moved.
            for (Node* up = keyFocus->GetNode().GetParent(); up; up = up->GetParent()) {
                if (ScrollView* scroller = up->GetComponent<ScrollView>()) {
                    scroller->ScrollIntoView(keyFocus->GetNode());
                    break;
                }
            }
            keysUsed = true;
        } else if ((k == Key::Enter || k == Key::Space) && keyFocus) {
            keysUsed = true;
            Selectable* pressed = keyFocus;
            if (auto* button = ComponentCast<Button>(pressed))
                button->Click();
            else if (auto* toggle = ComponentCast<Toggle>(pressed))
                toggle->OnPointerClick(PointerEvent {});
        }
    }
}

}
