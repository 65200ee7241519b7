// A node of the user-interface tree: name, parent and ordered children,
// active state, the rect transform (anchors, pivot, position, size, scale,
// rotation, alpha) and the components that give it behaviour. Layout,
// drawing and input routing live elsewhere and walk this tree.
//
// Canvas space: units of the canvas (1080 on the window's short side, see
// CanvasTransform), origin at the bottom-left, y up. A rect is anchored in its parent's rect:
//   anchor box = parent rect at anchorMin .. anchorMax
//   size       = anchor box size + sizeDelta
//   pivot point= anchor box at `pivot` + anchoredPosition
#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& GetName() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    // "Canvas/Panel/Button" from the top-level node down (for logs and tests).
    std::string GetPath() const;

    // --- Tree ---------------------------------------------------------------
    Node* GetParent() const { return parent; }
    int GetChildCount() const { return int(children.size()); }
    Node& GetChild(int index) const;
    // Creates a child; at the end when index is -1, else at that index (later
    // children shift down by one).
    Node& AddChild(std::string childName, int index = -1);
    Node& AddChild(std::unique_ptr<Node> child, int index = -1);
    // Moves this node under another parent (at the end when index is -1).
    void SetParent(Node& newParent, int index = -1);
    // This node's index among its parent's children; -1 without a parent.
    int GetSiblingIndex() const;
    // Moves this node to `index` among its siblings (clamped to the valid range).
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(GetParent() ? GetParent()->GetChildCount() - 1 : 0); }
    // Takes this node out of its parent at once; the caller owns it. To get
    // rid of a node during a frame use Destroy: freeing a detached node while
    // the frame runs can pull it from under an Update in progress.
    std::unique_ptr<Node> Detach();
    // Takes the node out of the tree at once (indices change immediately) and
    // frees it at the end of the frame, after OnDestroy of its components.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    // Frees every node destroyed since the last call; the engine calls it at
    // the end of each frame.
    static void FlushDestroyed();
    // Runs Awake, then Start, of components added since the last call whose
    // nodes are active in the hierarchy; the others wait until they are.
    static void RunPendingStarts();
    // Called by FlushDestroyed before it frees anything, while the dying
    // nodes still exist (marked IsDestroyed): holders of node pointers drop
    // them there. `key` identifies the observer for removal.
    static void AddFlushObserver(const void* key, std::function<void()> observer);
    static void RemoveFlushObserver(const void* key);
    static bool HasPendingStarts();

    // The child with that name, or a descendant by a relative path of names
    // separated by '/'; nullptr when there is none.
    Node* Find(std::string_view path) const;
    // The first descendant (depth first, in child order) with that name.
    Node* FindByName(std::string_view childName) const;
    bool IsDescendantOf(const Node& ancestor) const;

    // A deep copy of `original` (its sub-tree, components cloned and their
    // references remapped) added under `newParent` at `index`. The copy gets
    // its Awake/Start like every new component.
    static Node& Instantiate(const Node& original, Node& newParent, int index = -1);

    // --- Active state ----------------------------------------------------------
    bool IsActiveSelf() const { return activeSelf; }
    // Active itself and every ancestor active.
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // --- Components --------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const
    {
        for (auto& c : components)
            if (auto* t = ComponentCast<T>(c.get()))
                return t;
        return nullptr;
    }
    // This node's first component of type T, else the first in its sub-tree
    // (depth first), inactive nodes included.
    template <class T>
    T* GetComponentInChildren() const
    {
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& child : children)
            if (auto* t = child->GetComponentInChildren<T>())
                return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Node* n = this; n; n = n->parent)
            if (auto* t = n->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components; }
    Component& AttachComponent(std::unique_ptr<Component> component);

    // --- Rect transform ------------------------------------------------------------
    Vec2 GetAnchorMin() const { return anchorMin; }
    Vec2 GetAnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // Anchors stretched over the parent: (0, 0) .. (1, 1), zero offsets.
    void Stretch();
    Vec2 GetPivot() const { return pivot; }
    void SetPivot(Vec2 p);
    Vec2 GetAnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 p);
    Vec2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 s);
    // With equal anchors (the common case) size delta is the size.
    void SetSize(float width, float height) { SetSizeDelta({ width, height }); }
    Vec2 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vec2 s);
    void SetLocalScale(float s) { SetLocalScale({ s, s }); }
    // Degrees, counter-clockwise in canvas space; drawing only (layout and
    // hit-testing ignore it).
    float GetRotation() const { return rotation; }
    void SetRotation(float degrees);
    // Multiplies the drawing of this node and its sub-tree.
    float GetAlpha() const { return alpha; }
    void SetAlpha(float a);
    float GetWorldAlpha() const;

    // The rect's size in its own units (before scale).
    Vec2 GetRectSize() const;
    // The rect in its own frame: pivot at the origin.
    Rect GetLocalRect() const;
    // The rect in canvas units, scales of this node and its ancestors applied.
    Rect GetWorldRect() const;
    // The pivot point in canvas units.
    Vec2 GetWorldPosition() const;
    // Maps a point of this node's own frame to canvas units and back.
    Vec2 LocalToWorld(Vec2 p) const;
    Vec2 WorldToLocal(Vec2 p) const;
    // Width/height of the parent's rect (the canvas size for a top-level node).
    Vec2 GetParentSize() const;

    // Every change that can move or repaint something bumps the change
    // stamp; drawing compares it with the value it last drew. Changes that
    // can alter a layout result (sizes, anchors, pivots, activation, the
    // tree, texts, layout settings) also bump the layout stamp; positions,
    // scales, rotations, alphas and colours do not, so moving a scroll
    // view's content needs no new layout pass.
    static std::uint64_t ChangeStamp() { return changeStamp; }
    static std::uint64_t LayoutStamp() { return layoutStamp; }
    static void MarkChanged() { ++changeStamp; }
    static void MarkLayoutChanged()
    {
        ++changeStamp;
        ++layoutStamp;
    }
    // The size of the canvas top-level nodes are laid out in.
    static Vec2 GetCanvasSize() { return canvasSize; }
    static void SetCanvasSize(Vec2 size);

private:
    friend class Component;
    struct Transform {
        Vec2 offset;
        Vec2 scale { 1, 1 };
    };
    Transform GetWorldTransform() const;
    void CollectForDestroy(std::vector<Component*>& out);
    static std::unique_ptr<Node> CloneTree(const Node& original, CloneMap& map, std::vector<Component*>& copies);

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool destroyed = false;

    Vec2 anchorMin { 0.5f, 0.5f };
    Vec2 anchorMax { 0.5f, 0.5f };
    Vec2 pivot { 0.5f, 0.5f };
    Vec2 anchoredPosition;
    Vec2 sizeDelta { 100, 100 };
    Vec2 localScale { 1, 1 };
    float rotation = 0;
    float alpha = 1;

    // World transform cache, valid while changeStamp equals cacheStamp.
    mutable std::uint64_t cacheStamp = ~std::uint64_t(0);
    mutable Transform cachedTransform;
    mutable Vec2 cachedSize;

    static inline std::uint64_t changeStamp = 1;
    static inline std::uint64_t layoutStamp = 1;
    static inline Vec2 canvasSize { 1080, 1920 };
};

}
