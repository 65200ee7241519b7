// One frame of the game, in a fixed order, and the objects that live as
// long as the engine: scenes, event routing, resources and the draw list.
#include "engine/Engine.h"

#include "engine/Services.h"
#include "engine/StartupTrace.h"
#include "engine/Time.h"
#include "engine/anim/Sequence.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMeasurerService.h"
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// A store whose file refused a write is asked again this often while the
// screen rests.
constexpr double STORE_RETRY_SECONDS = 1.0;

Engine* instance = nullptr;

void CollectUpdates(Node& node, std::vector<Component*>& out)
{
    if (!node.IsActiveSelf() || node.IsDestroyed())
        return;
    for (auto& c : node.GetComponents())
        out.push_back(c.get());
    for (int i = 0; i < node.GetChildCount(); ++i)
        CollectUpdates(node.GetChild(i), out);
}

// A ring `thickness` wide just outside `inner`, its corners rounded around
// `radius` (the inner corner radius, window pixels): four straight bars, and
// each corner an arc of overlapping dots.
void AddRing(DrawList& list, const Rect& inner, float radius, float thickness, Color color)
{
    float t = thickness;
    Rect o { inner.x - t, inner.y - t, inner.width + 2 * t, inner.height + 2 * t };
    float r = radius > 0 ? std::min(radius + t, std::min(o.width, o.height) / 2) : 0;
    list.AddRect({ o.x + r, o.y, o.width - 2 * r, t }, color);
    list.AddRect({ o.x + r, o.YMax() - t, o.width - 2 * r, t }, color);
    list.AddRect({ o.x, o.y + std::max(r, t), t, o.height - 2 * std::max(r, t) }, color);
    list.AddRect({ o.XMax() - t, o.y + std::max(r, t), t, o.height - 2 * std::max(r, t) }, color);
    if (r <= 0) {
        // Square corners: the side bars leave them to the top and bottom bars.
        return;
    }
    // The dots' centres run on the ring's middle line, a quarter of the
    // thickness apart, so they join into one smooth band.
    float middle = std::max(0.0f, r - t / 2);
    int steps = std::max(2, int(std::ceil(1.5708f * middle / (t / 4))));
    const Vec2 corners[] = { { o.x + r, o.y + r }, { o.XMax() - r, o.y + r }, { o.XMax() - r, o.YMax() - r },
        { o.x + r, o.YMax() - r } };
    for (int c = 0; c < 4; ++c) {
        float start = 3.14159265f + c * 1.5707963f;
        for (int i = 0; i <= steps; ++i) {
            float a = start + 1.5707963f * float(i) / float(steps);
            Vec2 p { corners[c].x + middle * std::cos(a), corners[c].y + middle * std::sin(a) };
            list.AddCircle({ p.x - t / 2, p.y - t / 2, t, t }, color);
        }
    }
}

bool AnyAnimating(const Node& node)
{
    if (!node.IsActiveSelf())
        return false;
    for (auto& c : node.GetComponents())
        if (c->IsEnabled() && c->IsAnimating())
            return true;
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (AnyAnimating(node.GetChild(i)))
            return true;
    return false;
}

}

struct Engine::State {
    TextMeasurer& measurer;
    PictureSource& pictures;
    Resources resources;
    EventSystem events;
    SceneManager scenes;
    DrawList drawList;
    unsigned drawnFocusStamp = 0;
    unsigned announcedFocusStamp = 0;
    bool clickableHovered = false;
    CanvasTransform canvas;
    std::uint64_t drawnStamp = 0;
    // The window scale the draw list was made at: a window resized to the
    // same shape keeps every node as it is but needs its picture redrawn.
    float drawnScale = 0;
    bool needsRedraw = true;
    bool firstFrameDone = false;
    // The real time of the last frame.
    double frameTime = 0;
    std::vector<Component*> updates;

    State(TextMeasurer& m, PictureSource& p) : measurer(m), pictures(p), resources(p) { }
};

Engine::Engine(TextMeasurer& measurer, PictureSource& pictures)
{
    assert(!instance && "one engine at a time");
    instance = this;
    InstallTextMeasurer(&measurer);
    state = std::make_unique<State>(measurer, pictures);
}

Engine::~Engine()
{
    Sequences::StopAll();
    state.reset();
    Node::FlushDestroyed();
    InstallTextMeasurer(nullptr);
    instance = nullptr;
}

Engine* Engine::Instance() { return instance; }

void Engine::Frame(const InputState& input)
{
    State& s = *state;
    // The start-up trace splits the first frame into its steps.
    bool trace = !s.firstFrameDone && StartupTrace::Enabled();
    s.firstFrameDone = true;
    if (trace)
        StartupTrace::Phase("app start");
    Time::AdvanceFrame();
    Input::SetState(input);
    s.canvas = CanvasTransform::ForWindow(input.windowWidth, input.windowHeight);
    Node::SetCanvasSize(s.canvas.canvasSize);

    // 1. What was asked last frame completes now: unloads, new components.
    s.resources.Update();
    Node::RunPendingStarts();
    // 2. Input on a fresh layout, so touches hit what is on screen.
    Layout::RunIfChanged();
    s.events.Process(input, s.canvas, s.scenes);
    Node::RunPendingStarts();
    // The system around the game follows: a hand over what a click acts on,
    // and a screen reader hears the label the focus ring moved to.
    if (bool clickable = s.events.HoversClickable(); clickable != s.clickableHovered) {
        s.clickableHovered = clickable;
        Services::Device().SetPointerCursor(clickable);
    }
    if (s.announcedFocusStamp != s.events.GetKeyFocusStamp()) {
        s.announcedFocusStamp = s.events.GetKeyFocusStamp();
        if (std::string label = s.events.GetKeyFocusLabel(); !label.empty())
            Services::Device().Announce(label);
    }
    // 3. Every active component's Update, in tree order; animators among them.
    s.updates.clear();
    s.scenes.ForEachRoot([&](Node& root) { CollectUpdates(root, s.updates); });
    for (Component* c : s.updates) {
        if (c->GetNode().IsDestroyed() || !c->IsEnabled() || !c->GetNode().IsActiveInHierarchy())
            continue;
        c->Update();
    }
    // 4. Timed sequences.
    Sequences::ResumeDue();
    // 5. Layout, frame-end destruction, scene replacement.
    Layout::RunIfChanged();
    Node::FlushDestroyed();
    if (s.scenes.HasPendingLoad()) {
        if (trace)
            StartupTrace::Phase("first scene build");
        s.scenes.ApplyPendingLoad();
        if (trace)
            StartupTrace::Phase("first layout");
        Layout::ForceUpdate();
    }
    if (trace)
        StartupTrace::Phase("first draw list");
    // 6. Drawing, only when something changed.
    bool changed = s.drawnStamp != Node::ChangeStamp() || s.drawnFocusStamp != s.events.GetKeyFocusStamp()
        || s.drawnScale != s.canvas.scale;
    if (changed) {
        s.drawList.Clear();
        DrawContext ctx(s.drawList, s.canvas, s.measurer);
        s.scenes.ForEachRoot([&](Node& root) { Renderer::DrawTree(root, ctx); });
        // The keyboard's focus ring over everything, around the widget's shape.
        Rect r;
        if (s.events.GetKeyFocusRect(s.canvas, r)) {
            const EventSystem::FocusRingStyle& style = s.events.GetFocusRingStyle();
            float t = std::max(3.0f, style.thickness * s.canvas.scale);
            float gap = std::max(0.0f, style.gap * s.canvas.scale);
            float radius = s.events.GetKeyFocusRadius(s.canvas);
            if (gap > 0 && style.halo.a > 0)
                AddRing(s.drawList, r, radius, gap, style.halo);
            Rect around { r.x - gap, r.y - gap, r.width + 2 * gap, r.height + 2 * gap };
            AddRing(s.drawList, around, radius > 0 ? radius + gap : 0, t, style.color);
        }
        s.drawnStamp = Node::ChangeStamp();
        s.drawnFocusStamp = s.events.GetKeyFocusStamp();
        s.drawnScale = s.canvas.scale;
    }
    // 7. Store changes the file refused are offered to it again; what
    // another writer changed meanwhile is seen, and the screens get a frame
    // to show it.
    unsigned outsideChanges = Services::Prefs().GetOutsideChangeCount();
    Services::Prefs().RetryPendingWrites();
    bool storeChanged = Services::Prefs().GetOutsideChangeCount() != outsideChanges;
    bool animating = false;
    s.scenes.ForEachRoot([&](Node& root) { animating = animating || AnyAnimating(root); });
    s.needsRedraw = changed || animating || Sequences::NeedsFrames() || s.events.HasActivePointers()
        || Node::HasPendingStarts() || s.resources.HasPendingUnloads() || storeChanged;
    s.frameTime = Time::RealtimeSinceStartup();
}

double Engine::NextWake() const
{
    double wake = Sequences::NextDue();
    if (Services::Prefs().HasWritesToRetry())
        wake = std::min(wake, state->frameTime + STORE_RETRY_SECONDS);
    return wake;
}

const DrawList& Engine::GetDrawList() const { return state->drawList; }

// Sequences are asked again: one may have started between frames.
bool Engine::NeedsRedraw() const { return state->needsRedraw || Sequences::NeedsFrames(); }

bool Engine::WantsTextInput() const { return state->events.GetFocus() != nullptr; }

Rect Engine::TextInputRect() const
{
    TextInput* focus = state->events.GetFocus();
    if (!focus)
        return {};
    return state->canvas.ToWindow(focus->GetNode().GetWorldRect());
}

Rect Engine::TextInputKeptRect() const
{
    TextInput* focus = state->events.GetFocus();
    if (!focus)
        return {};
    const Node* kept = focus->GetKeptInSight();
    if (!kept || !kept->IsActiveInHierarchy())
        kept = &focus->GetNode();
    return state->canvas.ToWindow(kept->GetWorldRect());
}

TextMeasurer& Engine::Measurer() const { return state->measurer; }

PictureSource& Engine::Pictures() const { return state->pictures; }

}

namespace engine {

SceneManager& Engine::Scenes() const { return state->scenes; }

EventSystem& Engine::Events() const { return state->events; }

Resources& Engine::GetResources() const { return state->resources; }

const CanvasTransform& Engine::GetCanvas() const { return state->canvas; }

}
