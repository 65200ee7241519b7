// The node tree: child order, activation, components, templates and the
// rect transform resolved on demand from the fields of the node and its
// ancestors.
#include "engine/scene/Node.h"

#include "engine/Log.h"
#include "engine/scene/CloneMap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Nodes destroyed this frame, freed by FlushDestroyed.
std::vector<std::unique_ptr<Node>>& Graveyard()
{
    static std::vector<std::unique_ptr<Node>> nodes;
    return nodes;
}

// Callbacks that FlushDestroyed runs before it frees a batch, each stored with the key that
// removes it again.
std::vector<std::pair<const void*, std::function<void()>>>& FlushObservers()
{
    static std::vector<std::pair<const void*, std::function<void()>>> observers;
    return observers;
}

// Components waiting for their Awake/Start.
std::vector<Component*>& PendingStarts()
{
    // These are plain pointers that own nothing, so whoever frees a component must erase it here
    // first; ~Node and FlushDestroyed both do.
    static std::vector<Component*> components;
    return components;
}

}

void Component::SetEnabled(bool enable)
{
    if (enabled == enable)
        return;
    enabled = enable;
    Node::MarkLayoutChanged();
}

Node::Node(std::string n) : name(std::move(n)) { }

Node::~Node()
{
    // A component freed without its node having gone through Destroy (a test
    // dropping a tree) must not stay in the pending list.
    auto& pending = PendingStarts();
    if (!pending.empty()) {
        for (auto& c : components)
            std::erase(pending, c.get());
    }
}

std::string Node::GetPath() const
{
    // The topmost node is left out, so the result can be passed to Find on it: B under A under the
    // root gives "A/B". Called on the root itself, it gives the root's name.
    std::string path = name;
    for (const Node* n = parent; n && n->parent; n = n->parent)
        path = n->name + "/" + path;
    return path;
}

Node& Node::GetChild(int index) const
{
    assert(index >= 0 && index < GetChildCount() && "child index outside the children");
    return *children[std::size_t(index)];
}

Node& Node::AddChild(std::string childName, int index)
{
    return AddChild(std::make_unique<Node>(std::move(childName)), index);
}

Node& Node::AddChild(std::unique_ptr<Node> child, int index)
{
    assert(child && !child->parent && "adding a node that already has a parent");
    Node& ref = *child;
    child->parent = this;
    // A negative or too large index means append.
    if (index < 0 || index > GetChildCount())
        index = GetChildCount();
    children.insert(children.begin() + index, std::move(child));
    MarkLayoutChanged();
    return ref;
}

void Node::SetParent(Node& newParent, int index)
{
    assert(!newParent.IsDescendantOf(*this) && "a node cannot move under its own sub-tree");
    if (!parent) {
        assert(false && "SetParent on a node without parent: use AddChild with its owner");
        return;
    }
    // The node is detached before the index is applied, so under the same parent the index counts
    // the remaining siblings: moving A of A, B, C to 1 gives B, A, C.
    newParent.AddChild(Detach(), index);
}

int Node::GetSiblingIndex() const
{
    if (!parent)
        return -1;
    for (int i = 0; i < parent->GetChildCount(); ++i)
        if (parent->children[std::size_t(i)].get() == this)
            return i;
    return -1;
}

void Node::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    int from = GetSiblingIndex();
    // Unlike in AddChild, a negative index means the front here, not the end.
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == index)
        return;
    auto moving = std::move(siblings[std::size_t(from)]);
    // Erasing first makes the index the final position: moving A of A, B, C to 2 leaves B, C and
    // then gives B, C, A.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(moving));
    MarkLayoutChanged();
}

// Hands ownership of the sub-tree to the caller; dropping the returned pointer frees it at once,
// without OnDestroy.
std::unique_ptr<Node> Node::Detach()
{
    assert(parent && "detaching a node without parent");
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    MarkLayoutChanged();
    return self;
}

void Node::Destroy()
{
    if (destroyed)
        return;
    if (!parent) {
        assert(false && "Destroy on a node without parent: its owner frees it");
        return;
    }
    // Mark the whole sub-tree so nothing updates or routes to it any more.
    std::vector<Node*> stack { this };
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->destroyed = true;
        for (auto& c : n->children)
            stack.push_back(c.get());
    }
    // The node leaves its parent now but stays allocated until FlushDestroyed, so code still
    // running on it or its components can finish.
    Graveyard().push_back(Detach());
}

void Node::CollectForDestroy(std::vector<Component*>& out)
{
    // Parents come before their children and components keep their order on the node, which is
    // also the order in which OnDestroy is called.
    for (auto& c : components)
        out.push_back(c.get());
    for (auto& child : children)
        child->CollectForDestroy(out);
}

void Node::FlushDestroyed()
{
    // OnDestroy may destroy further nodes; keep going until none is left.
    while (!Graveyard().empty()) {
        // Loops over a copy, so an observer may add or remove observers while it runs.
        for (auto& [key, observer] : std::vector(FlushObservers()))
            observer();
        // The batch is taken out first, so nodes destroyed by an OnDestroy below land in an
        // emptied graveyard and are handled in the next round.
        auto batch = std::move(Graveyard());
        Graveyard().clear();
        std::vector<Component*> dying;
        for (auto& n : batch)
            n->CollectForDestroy(dying);
        auto& pending = PendingStarts();
        // Done before any OnDestroy runs, so the pending list never points at components about to
        // be freed.
        for (Component* c : dying)
            std::erase(pending, c);
        for (Component* c : dying)
            if (c->awoken)
                c->OnDestroy();
        // Memory goes only after every OnDestroy of the batch, so the hooks can still reach other
        // nodes and components dying with them.
        batch.clear();
    }
}

void Node::AddFlushObserver(const void* key, std::function<void()> observer)
{
    FlushObservers().emplace_back(key, std::move(observer));
}

void Node::RemoveFlushObserver(const void* key)
{
    // Removes every entry with this key; adding does not check for duplicates, so one key may have
    // several.
    std::erase_if(FlushObservers(), [key](auto& entry) { return entry.first == key; });
}

void Node::RunPendingStarts()
{
    auto& pending = PendingStarts();
    if (pending.empty())
        return;
    std::vector<Component*> ready;
    std::vector<Component*> waiting;
    for (Component* c : pending) {
        // Components of destroyed nodes drop out of the list here; those on inactive nodes go back
        // to wait until their node becomes active.
        if (c->node->destroyed)
            continue;
        (c->node->IsActiveInHierarchy() ? ready : waiting).push_back(c);
    }
    // The list is replaced before any hook runs. Components that an Awake or Start adds go into
    // the new list and get their turn at the next call, without disturbing the loops below.
    pending = std::move(waiting);
    // Awake of the whole batch first, so Start can rely on every Awake.
    for (Component* c : ready) {
        // Checked again, because an earlier hook in this batch may have destroyed the node.
        if (!c->awoken && !c->node->destroyed) {
            c->awoken = true;
            c->Awake();
        }
    }
    for (Component* c : ready) {
        if (!c->started && !c->node->destroyed) {
            c->started = true;
            c->Start();
        }
    }
}

bool Node::HasPendingStarts()
{
    // Components waiting on inactive nodes do not count, since RunPendingStarts would only put
    // them back.
    for (Component* c : PendingStarts())
        if (!c->node->destroyed && c->node->IsActiveInHierarchy())
            return true;
    return false;
}

Node* Node::Find(std::string_view path) const
{
    // Walks one path part per round, so "Panel/Title" looks for Panel among the children and then
    // Title among Panel's. An empty path gives this node. The first child with a matching name is
    // followed without trying later ones of the same name.
    const Node* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Node* next = nullptr;
        for (auto& c : current->children) {
            if (c->name == part) {
                next = c.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<Node*>(current);
}

Node* Node::FindByName(std::string_view childName) const
{
    // Depth first, so a match deep inside an earlier child wins over a direct child further on.
    // The node itself is not tested.
    for (auto& c : children) {
        if (c->name == childName)
            return c.get();
        if (Node* found = c->FindByName(childName))
            return found;
    }
    return nullptr;
}

bool Node::IsDescendantOf(const Node& ancestor) const
{
    // The walk starts at the node itself, so a node counts as its own descendant; SetParent relies
    // on this to reject a move under itself.
    for (const Node* n = this; n; n = n->parent)
        if (n == &ancestor)
            return true;
    return false;
}

std::unique_ptr<Node> Node::CloneTree(const Node& original, CloneMap& map, std::vector<Component*>& copies)
{
    auto copy = std::make_unique<Node>(original.name);
    map.Add(&original, copy.get());
    // The fields are copied one by one; a new one that templates should carry over has to be added
    // here.
    copy->activeSelf = original.activeSelf;
    copy->anchorMin = original.anchorMin;
    copy->anchorMax = original.anchorMax;
    copy->pivot = original.pivot;
    copy->anchoredPosition = original.anchoredPosition;
    copy->sizeDelta = original.sizeDelta;
    copy->localScale = original.localScale;
    copy->rotation = original.rotation;
    copy->alpha = original.alpha;
    for (auto& c : original.components) {
        std::unique_ptr<Component> cc = c->Clone();
        // Clone goes through the copy constructor, which also copies the template's node pointer
        // and lifecycle flags. Without this reset the copy would point at the template's node and
        // could miss its Awake and Start.
        cc->node = copy.get();
        cc->awoken = false;
        cc->started = false;
        map.Add(c.get(), cc.get());
        copies.push_back(cc.get());
        copy->components.push_back(std::move(cc));
    }
    for (auto& child : original.children) {
        auto childCopy = CloneTree(*child, map, copies);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

Node& Node::Instantiate(const Node& original, Node& newParent, int index)
{
    CloneMap map;
    std::vector<Component*> copies;
    auto copy = CloneTree(original, map, copies);
    // Runs only once the whole tree is copied, because a component may refer to a node or
    // component that comes later in the walk.
    for (Component* c : copies)
        c->RemapReferences(map);
    // Awake and Start do not run inside Instantiate; the caller gets the copy before either, and
    // RunPendingStarts calls them later.
    for (Component* c : copies)
        PendingStarts().push_back(c);
    return newParent.AddChild(std::move(copy), index);
}

bool Node::IsActiveInHierarchy() const
{
    for (const Node* n = this; n; n = n->parent)
        if (!n->activeSelf)
            return false;
    return true;
}

void Node::SetActive(bool active)
{
    if (activeSelf == active)
        return;
    activeSelf = active;
    MarkLayoutChanged();
}

Component& Node::AttachComponent(std::unique_ptr<Component> component)
{
    component->node = this;
    Component& ref = *component;
    components.push_back(std::move(component));
    // Only queued here: Awake has not run when the caller gets the reference back.
    PendingStarts().push_back(&ref);
    MarkLayoutChanged();
    return ref;
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    if (anchorMin == min && anchorMax == max)
        return;
    anchorMin = min;
    anchorMax = max;
    MarkLayoutChanged();
}

void Node::Stretch()
{
    anchorMin = { 0, 0 };
    anchorMax = { 1, 1 };
    anchoredPosition = { 0, 0 };
    sizeDelta = { 0, 0 };
    MarkLayoutChanged();
}

void Node::SetPivot(Vec2 p)
{
    if (pivot == p)
        return;
    pivot = p;
    MarkLayoutChanged();
}

void Node::SetAnchoredPosition(Vec2 p)
{
    if (anchoredPosition == p)
        return;
    anchoredPosition = p;
    // Position, scale, rotation and alpha do not enter the rect size worked out in
    // GetWorldTransform, so they use MarkChanged instead of MarkLayoutChanged.
    MarkChanged();
}

void Node::SetSizeDelta(Vec2 s)
{
    if (sizeDelta == s)
        return;
    sizeDelta = s;
    MarkLayoutChanged();
}

void Node::SetLocalScale(Vec2 s)
{
    if (localScale == s)
        return;
    localScale = s;
    MarkChanged();
}

void Node::SetRotation(float degrees)
{
    if (rotation == degrees)
        return;
    rotation = degrees;
    MarkChanged();
}

void Node::SetAlpha(float a)
{
    if (alpha == a)
        return;
    alpha = a;
    MarkChanged();
}

float Node::GetWorldAlpha() const
{
    float a = 1;
    for (const Node* n = this; n; n = n->parent)
        a *= n->alpha;
    return a;
}

void Node::SetCanvasSize(Vec2 size)
{
    if (canvasSize == size)
        return;
    canvasSize = size;
    MarkLayoutChanged();
}

Vec2 Node::GetParentSize() const
{
    // A node without a parent is measured against the canvas.
    return parent ? parent->GetRectSize() : canvasSize;
}

Vec2 Node::GetRectSize() const
{
    // Called for its side effect: it fills cachedSize together with the transform.
    if (cacheStamp != changeStamp)
        GetWorldTransform();
    return cachedSize;
}

Rect Node::GetLocalRect() const
{
    Vec2 size = GetRectSize();
    // The local origin is the pivot, so a 200 x 100 node with pivot (0.5, 0.5) spans from (-100,
    // -50) to (100, 50).
    return { -pivot.x * size.x, -pivot.y * size.y, size.x, size.y };
}

Node::Transform Node::GetWorldTransform() const
{
    if (cacheStamp == changeStamp)
        return cachedTransform;
    // 1. The parent's rect in the parent's own frame (the canvas for a top-level node).
    Transform parentT;
    Rect parentRect { 0, 0, canvasSize.x, canvasSize.y };
    if (parent) {
        // The parent is resolved first, recursively up to the root; its local rect then comes from
        // the fresh cache.
        parentT = parent->GetWorldTransform();
        parentRect = parent->GetLocalRect();
    }
    // 2. The anchor box, this rect's size and its pivot point in that frame.
    Vec2 boxMin { parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height };
    Vec2 boxMax { parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height };
    // With both anchors at one point the box is empty and sizeDelta is the size. With anchors 0 to
    // 1 in a parent 1080 wide, a sizeDelta of -40 gives 1040.
    Vec2 size { boxMax.x - boxMin.x + sizeDelta.x, boxMax.y - boxMin.y + sizeDelta.y };
    Vec2 pivotPoint { boxMin.x + (boxMax.x - boxMin.x) * pivot.x + anchoredPosition.x,
        boxMin.y + (boxMax.y - boxMin.y) * pivot.y + anchoredPosition.y };
    // 3. Own frame: origin at the pivot point, scaled by the local scale.
    Transform t;
    t.scale = { parentT.scale.x * localScale.x, parentT.scale.y * localScale.y };
    // Uses the parent's scale only, so a node's own scale grows it around its pivot without moving
    // it. Rotation is not part of the transform; drawing adds it through ScreenRotation.
    t.offset = { parentT.offset.x + parentT.scale.x * pivotPoint.x, parentT.offset.y + parentT.scale.y * pivotPoint.y };
    cachedTransform = t;
    cachedSize = size;
    cacheStamp = changeStamp;
    return t;
}

Vec2 Node::LocalToWorld(Vec2 p) const
{
    Transform t = GetWorldTransform();
    return { t.offset.x + t.scale.x * p.x, t.offset.y + t.scale.y * p.y };
}

Vec2 Node::WorldToLocal(Vec2 p) const
{
    Transform t = GetWorldTransform();
    // An axis scaled to zero has no inverse and answers 0 instead of dividing by it.
    return { t.scale.x != 0 ? (p.x - t.offset.x) / t.scale.x : 0, t.scale.y != 0 ? (p.y - t.offset.y) / t.scale.y : 0 };
}

Rect Node::GetWorldRect() const
{
    Rect local = GetLocalRect();
    Vec2 a = LocalToWorld({ local.x, local.y });
    Vec2 b = LocalToWorld({ local.XMax(), local.YMax() });
    // A negative scale swaps the corners; taking the minimum and the absolute difference keeps
    // width and height from going negative.
    return { std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y) };
}

Vec2 Node::GetWorldPosition() const
{
    return LocalToWorld({ 0, 0 });
}

}
