// The base of everything that gives a node behaviour: widgets, layout groups,
// animators and the screens' controllers. The node calls the lifecycle hooks;
// the event system calls the pointer hooks on the nodes under the pointer.
#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <optional>

namespace engine {

class Node;
class CloneMap;
class DrawContext;

// What a pointer handler learns about the press it reacts to.
struct PointerEvent {
    int touchId = 0;
    Vec2 position;      // canvas units, y up
    Vec2 pressPosition; // where the press began, canvas units
    Vec2 delta;         // movement since the last event, canvas units
    bool dragging = false;
};

class Component {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node; }
    bool IsEnabled() const { return enabled; }
    // A disabled component gets no Update, draws nothing and lays nothing out.
    void SetEnabled(bool enable);

    // Lifecycle, in this order: Awake once, Start once before the first Update,
    // Update every frame while the node is active in the hierarchy and the
    // component enabled, OnDestroy once when the node is freed.
    virtual void Awake() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void OnDestroy() { }

    // Templates: a copy of this component for a copied node. The default
    // copy is produced by ComponentOf<T> (below) through T's copy constructor.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a template was copied, each copy gets the map from template nodes
    // and components to their copies; a component that holds pointers into
    // its own template swaps them here (map.Remap(field)).
    virtual void RemapReferences(const CloneMap&) { }

    // Pointer events, delivered to the nodes under the pointer. A handler that
    // returns true consumes the event; otherwise it goes on to the parent.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual bool OnPointerUp(const PointerEvent&) { return false; }
    virtual bool OnPointerClick(const PointerEvent&) { return false; }
    virtual bool OnPointerEnter(const PointerEvent&) { return false; }
    virtual bool OnPointerExit(const PointerEvent&) { return false; }
    // Dragging: BeginDrag claims the drag (return true), Drag and EndDrag
    // follow on the same component.
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) { }
    virtual void OnEndDrag(const PointerEvent&) { }
    // Wheel notches over this node; true consumes them.
    virtual bool OnScroll(float) { return false; }

    // True when the component takes pointer hits over its node's rect (an
    // image or a text with raycastTarget on).
    virtual bool IsRaycastTarget() const { return false; }
    // Emits this component's drawing for its node.
    virtual void Draw(DrawContext&) const { }
    // True when the node's children are drawn and hit only inside its rect.
    virtual bool ClipsChildren() const { return false; }
    // The size this component wants its node to have in a layout group or
    // under a content size fitter, for a node `width` wide; none when the
    // component has no opinion (a text answers its measured size).
    virtual std::optional<Vec2> GetPreferredSize(float /*width*/) const { return std::nullopt; }
    // What the layout pass treats this component as; lets the pass find
    // groups, fitters and layout elements without a type look-up per node.
    enum class LayoutRole { None, Group, Fitter, Element };
    virtual LayoutRole GetLayoutRole() const { return LayoutRole::None; }
    // Something keeps changing (an animation playing, a fling): the frame
    // loop must keep drawing.
    virtual bool IsAnimating() const { return false; }

protected:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;

private:
    friend class Node;
    Node* node = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
};

// Gives a component class its Clone through its copy constructor:
//   class SlotCardController : public engine::ComponentOf<SlotCardController> { ... };
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}
