// The base of everything that gives a node behaviour: widgets, layout groups,
// animators and the screens' controllers. The node calls the lifecycle hooks;
// the event system calls the pointer hooks on the nodes under the pointer.
#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace engine {

// One key per component class: the address of a variable of its own. Lets a
// component say which classes it is without run-time type information (the
// browser build is compiled without it: type names and type records of every
// class and every callback lambda would be a good part of its download).
template <class T>
inline char componentTypeKey = 0;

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

    // This component as the class whose key is `key` (componentTypeKey<T>),
    // nullptr when it is not one of its classes. ComponentBase and
    // ComponentOf (below) answer for each class between Component and the
    // concrete one; ComponentCast<T> is the way to ask.
    virtual void* CastTo(const void* key) { return key == &componentTypeKey<Component> ? this : nullptr; }
    using ComponentClass = Component;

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
    // A click here would act now (the pointer shows a hand over it).
    virtual bool TakesClicks() const { return false; }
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
    enum class LayoutRole { None, Group, Fitter, Element, Shape };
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

// A class of components that is itself abstract (a screen's base, the base
// of the selectable widgets), so that GetComponent<Selectable> finds a button:
//   class Selectable : public ComponentBase<Selectable> { ... };
template <class Self, class Base = Component>
class ComponentBase : public Base {
public:
    using ComponentClass = Self;
    void* CastTo(const void* key) override
    {
        if (key == &componentTypeKey<Self>)
            return static_cast<Self*>(this);
        return Base::CastTo(key);
    }
};

// Gives a component class its Clone through its copy constructor, and lets
// GetComponent find it by its class:
//   class SlotCardController : public engine::ComponentOf<SlotCardController> { ... };
template <class Derived, class Base = Component>
class ComponentOf : public ComponentBase<Derived, Base> {
public:
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// The component as a T, or nullptr: what dynamic_cast would answer, for a T
// declared through ComponentOf<T> or ComponentBase<T> (checked when compiled).
template <class T>
T* ComponentCast(Component* component)
{
    using Class = std::remove_cv_t<T>;
    static_assert(std::is_same_v<typename Class::ComponentClass, Class>,
                  "a component class is found by type only when declared through ComponentOf<T> or ComponentBase<T>");
    return component ? static_cast<T*>(component->CastTo(&componentTypeKey<Class>)) : nullptr;
}
template <class T>
const T* ComponentCast(const Component* component)
{
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}
