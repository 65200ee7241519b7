// Routes the frame's pointers and keys to the nodes: finds the topmost
// node that takes hits under each touch, sends down / up / enter / exit /
// click up its parent chain, turns a touch that moves past the drag
// threshold into a drag (and then never into a click), and hands typed
// text and editing keys to the focused text input.
#pragma once

#include "engine/Color.h"
#include "engine/input/InputState.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Component;
class Node;
class SceneManager;
class Selectable;
class TextInput;

class EventSystem {
public:
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Instance();

    // Window pixels a touch must move before it is a drag rather than a click.
    int GetDragThreshold() const { return dragThreshold; }
    void SetDragThreshold(int pixels) { dragThreshold = pixels < 0 ? 0 : pixels; }

    TextInput* GetFocus() const { return focus; }
    // Moves the keyboard focus; the input that had it ends its edit.
    void SetFocus(TextInput* input);

    // Keyboard navigation of buttons and toggles: with no text input focused,
    // Tab/Down move the key focus to the next widget a player could tap
    // (the shared hit rule, in tree order), Shift-Tab/Up to the previous one,
    // and Enter/Space press it. A screen with keys of its own switches it off.
    void SetKeyNavigation(bool on);
    bool GetKeyNavigation() const { return keyNavigation; }
    Selectable* GetKeyFocus() const { return keyFocus; }
    void SetKeyFocus(Selectable* widget);
    // The focused widget's rect in window pixels; false when there is none.
    bool GetKeyFocusRect(const CanvasTransform& canvas, Rect& rect) const;
    // The focused widget's corner radius in window pixels: its own rounded
    // or round shape, else the ring style's radius.
    float GetKeyFocusRadius(const CanvasTransform& canvas) const;
    // Changes whenever the key focus moves (the drawing follows it).
    unsigned GetKeyFocusStamp() const { return keyFocusStamp; }
    // What a screen reader says for the focused widget: the text it shows
    // (its first label), else its node's name; "" without a focus.
    std::string GetKeyFocusLabel() const;
    // The mouse rests over something a click acts on now.
    bool HoversClickable() const;
    // True when this frame's keys moved the key focus or pressed a widget:
    // screens then leave those keys alone.
    bool KeysUsedThisFrame() const { return keysUsed; }
    // How the key focus ring is drawn (sizes in canvas units): `color`
    // `thickness` wide, `gap` outside the widget, with an optional `halo`
    // line between them so the ring reads on any fill. Its corners follow the
    // widget's own shape (a rounded or round Image on the widget's node);
    // a widget without one gets `radius`.
    struct FocusRingStyle {
        Color color = Color::FromBytes(0x1E, 0x6F, 0xD9);
        Color halo = Color::Clear();
        float thickness = 8;
        float gap = 0;
        float radius = 0;
    };
    void SetFocusRingStyle(const FocusRingStyle& style) { focusRing = style; }
    const FocusRingStyle& GetFocusRingStyle() const { return focusRing; }
    void SetFocusRingColor(Color color) { focusRing.color = color; }
    Color GetFocusRingColor() const { return focusRing.color; }

    // Routes one frame of input over the trees of `scenes`.
    void Process(const InputState& input, const CanvasTransform& canvas, SceneManager& scenes);

    // The topmost node under a canvas point that takes hits (clips of
    // scroll views respected), or nullptr.
    static Node* Raycast(SceneManager& scenes, Vec2 canvasPoint);
    // True when a touch is down on something (for the frame loop).
    bool HasActivePointers() const { return !pointers.empty(); }

private:
    struct Pointer {
        Node* downHit = nullptr;   // what the press hit
        Node* pressNode = nullptr; // the node whose component took the press
        Component* dragComponent = nullptr;
        Vec2 pressWindow;
        Vec2 lastCanvas;
        Vec2 pressCanvas;
        bool dragging = false;
        bool eligibleForClick = true;
        std::vector<Node*> hovered;
    };

    void Begin(int id, Vec2 window, const CanvasTransform& canvas, SceneManager& scenes);
    void Move(Pointer& p, Vec2 window, const CanvasTransform& canvas, SceneManager& scenes);
    void End(int id, Vec2 window, bool canceled, const CanvasTransform& canvas, SceneManager& scenes);
    void UpdateHover(std::vector<Node*>& hovered, Node* hit, const PointerEvent& e);
    void ForgetDestroyed();
    void NavigateKeys(const InputState& input, const CanvasTransform& canvas, SceneManager& scenes);

    int dragThreshold = DEFAULT_DRAG_THRESHOLD;
    std::map<int, Pointer> pointers;
    std::vector<Node*> mouseHovered;
    TextInput* focus = nullptr;
    Selectable* keyFocus = nullptr;
    bool keyNavigation = true;
    bool keysUsed = false;
    unsigned keyFocusStamp = 0;
    FocusRingStyle focusRing;
};

}
