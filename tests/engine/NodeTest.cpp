// The node tree: child order under insert/move/destroy, lookup, activation,
// the component lifecycle and template instantiation.
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Trees are built under a fresh root and checked for child order, lookup, activation, component
// callbacks and copying. Small component classes write their callbacks into a log owned by the
// test, so order and number of calls can be compared as plain strings. Adding a component does not
// yet call Awake: the tests fill in its fields first, and RunPendingStarts then calls Awake and
// Start. Likewise Destroy only detaches a node, and OnDestroy comes with FlushDestroyed.
std::vector<std::string> Names(const Node& parent)
{
    std::vector<std::string> names;
    for (int i = 0; i < parent.GetChildCount(); ++i)
        names.push_back(parent.GetChild(i).GetName());
    return names;
}

struct Recorder : ComponentOf<Recorder> {
    // Has to be set before RunPendingStarts, as the callbacks use it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Awake() override { log->push_back(tag + ".Awake"); }
    void Start() override { log->push_back(tag + ".Start"); }
    void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

// A controller holding references into its own template and one outside it.
struct SlotLike : ComponentOf<SlotLike> {
    Node* label = nullptr;
    Recorder* recorder = nullptr;
    Node* outside = nullptr;
    // Works on a copy whose pointers still lead into the template. Remap swaps those that have a
    // counterpart in the copied tree and leaves the others as they are.
    void RemapReferences(const CloneMap& map) override
    {
        map.Remap(label);
        map.Remap(recorder);
        map.Remap(outside);
    }
};

// A small class tree: an abstract base, two concrete classes of it, one of
// them with a subclass, and a class that also implements an interface.
struct Shape : ComponentBase<Shape> { };
struct Round : ComponentOf<Round, Shape> { };
struct Oval : ComponentOf<Oval, Round> { };
struct Square : ComponentOf<Square, Shape> { };
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
// Listener comes first and has data of its own, so the component part does not begin where the
// object does. A cast that merely reinterpreted the address would give a wrong pointer.
struct Heard : Listener, ComponentOf<Heard> { };

class NodeTest : public ::testing::Test {
protected:
    // Destroyed nodes wait in a list shared by all trees, so it is emptied here, while the root
    // still exists.
    void TearDown() override { Node::FlushDestroyed(); }
    Node root { "Root" };
};

}

TEST_F(NodeTest, InsertMoveAndDestroyKeepChildOrder)
{
    root.AddChild("A");
    root.AddChild("C");
    root.AddChild("B", 1);
    EXPECT_EQ(Names(root), (std::vector<std::string> { "A", "B", "C" }));
    EXPECT_EQ(root.Find("C")->GetSiblingIndex(), 2);

    // The others move up by one and keep their order.
    root.Find("C")->SetSiblingIndex(0);
    EXPECT_EQ(Names(root), (std::vector<std::string> { "C", "A", "B" }));
    root.Find("C")->SetSiblingIndex(99); // clamped to the last index
    EXPECT_EQ(Names(root), (std::vector<std::string> { "A", "B", "C" }));

    // A destroyed child leaves the index at once; it is freed only at frame end.
    std::vector<std::string> log;
    Node* b = root.Find("B");
    auto& rec = b->AddComponent<Recorder>();
    rec.log = &log;
    rec.tag = "B";
    Node::RunPendingStarts();
    b->Destroy();
    EXPECT_EQ(Names(root), (std::vector<std::string> { "A", "C" }));
    // C closes the gap left by B, from index 2 to 1.
    EXPECT_EQ(root.Find("C")->GetSiblingIndex(), 1);
    EXPECT_TRUE(b->IsDestroyed());
    // No OnDestroy yet, although the node has already left its parent.
    EXPECT_EQ(log, (std::vector<std::string> { "B.Awake", "B.Start" }));
    Node::FlushDestroyed();
    EXPECT_EQ(log.back(), "B.OnDestroy");
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnDestroy"), 1);
}

TEST_F(NodeTest, SetParentMovesUnderAnotherParentAtIndex)
{
    Node& a = root.AddChild("A");
    Node& b = root.AddChild("B");
    a.AddChild("x");
    a.AddChild("y");
    // The index counts among the new parent's children, so B lands between x and y, and the root
    // loses it in the same step.
    b.SetParent(a, 1);
    EXPECT_EQ(Names(root), (std::vector<std::string> { "A" }));
    EXPECT_EQ(Names(a), (std::vector<std::string> { "x", "B", "y" }));
    EXPECT_EQ(b.GetParent(), &a);
}

TEST_F(NodeTest, FindsByPathAndByName)
{
    Node& panel = root.AddChild("Panel");
    Node& list = panel.AddChild("List");
    Node& item = list.AddChild("Item");
    root.AddChild("Item"); // a later namesake at the top does not shadow the path
    EXPECT_EQ(root.Find("Panel/List/Item"), &item);
    // A missing step in the path ends the search, even though nodes called Item exist elsewhere.
    EXPECT_EQ(root.Find("Panel/Missing/Item"), nullptr);
    EXPECT_EQ(root.Find(""), &root);
    EXPECT_EQ(panel.FindByName("Item"), &item);
    // The root's own name is left out, so the path can be handed back to root.Find.
    EXPECT_EQ(item.GetPath(), "Panel/List/Item");
}

TEST_F(NodeTest, EffectiveActiveFollowsAncestors)
{
    Node& panel = root.AddChild("Panel");
    Node& button = panel.AddChild("Button");
    panel.SetActive(false);
    // Hiding the parent leaves the child's own flag alone, which is why showing the parent again
    // is enough.
    EXPECT_TRUE(button.IsActiveSelf());
    EXPECT_FALSE(button.IsActiveInHierarchy());
    panel.SetActive(true);
    EXPECT_TRUE(button.IsActiveInHierarchy());
}

TEST_F(NodeTest, AwakeAndStartWaitUntilTheNodeIsActive)
{
    std::vector<std::string> log;
    Node& hidden = root.AddChild("Hidden");
    hidden.SetActive(false);
    auto& a = root.AddChild("A").AddComponent<Recorder>();
    a.log = &log;
    a.tag = "A";
    // Added while its node is hidden, so it stays pending through the first RunPendingStarts and
    // is not lost.
    auto& h = hidden.AddComponent<Recorder>();
    h.log = &log;
    h.tag = "H";
    Node::RunPendingStarts();
    EXPECT_EQ(log, (std::vector<std::string> { "A.Awake", "A.Start" }));
    hidden.SetActive(true);
    Node::RunPendingStarts();
    EXPECT_EQ(log, (std::vector<std::string> { "A.Awake", "A.Start", "H.Awake", "H.Start" }));
    Node::RunPendingStarts();
    EXPECT_EQ(log.size(), 4u) << "Awake and Start run once";
}

TEST_F(NodeTest, InstantiateCopiesTreeAndRemapsInnerReferences)
{
    std::vector<std::string> log;
    Node& outside = root.AddChild("Controller");
    Node& templ = root.AddChild("Template");
    templ.SetSize(300, 80);
    templ.SetActive(false); // templates usually sit hidden in the scene
    Node& label = templ.AddChild("Label");
    auto& rec = label.AddComponent<Recorder>();
    // The copied component keeps this pointer and so writes into the same log.
    rec.log = &log;
    rec.tag = "copy";
    auto& slot = templ.AddComponent<SlotLike>();
    slot.label = &label;
    slot.recorder = &rec;
    slot.outside = &outside;

    Node& container = root.AddChild("Container");
    container.AddChild("First");
    Node& copy = Node::Instantiate(templ, container, 0);
    // The copy takes over the template's inactive state, and its components would not wake without
    // this.
    copy.SetActive(true);

    // The copy keeps the template's name, and index 0 puts it ahead of First.
    EXPECT_EQ(Names(container), (std::vector<std::string> { "Template", "First" }));
    EXPECT_EQ(copy.GetSizeDelta(), (Vec2 { 300, 80 }));
    auto* copied = copy.GetComponent<SlotLike>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &slot);
    // Pointing at the template's own label here would make every copy change the same node.
    EXPECT_EQ(copied->label, copy.Find("Label"));
    EXPECT_EQ(copied->recorder, copy.Find("Label")->GetComponent<Recorder>());
    EXPECT_EQ(copied->outside, &outside) << "references outside the template stay";
    EXPECT_EQ(&copied->GetNode(), &copy);

    // The copies get their own lifecycle; the hidden template gets none.
    Node::RunPendingStarts();
    // Two entries only: had the template woken as well, there would be four, since both recorders
    // share log and tag.
    EXPECT_EQ(log, (std::vector<std::string> { "copy.Awake", "copy.Start" }));
}

namespace {

// The single-instance pattern of the app's persistent components.
struct Single : ComponentOf<Single> {
    // One pointer for the whole process, so a test that sets it has to destroy the holder before
    // it ends.
    static inline Single* instance = nullptr;
    std::vector<std::string>* log = nullptr;
    void Awake() override
    {
        // The later instance gives way. It returns before touching the pointer, and because its
        // node is destroyed its Start is never called.
        if (instance && instance != this) {
            log->push_back("second destroys itself");
            GetNode().Destroy();
            return;
        }
        instance = this;
    }
    void Start() override { log->push_back("Start " + GetNode().GetName()); }
    void OnDestroy() override
    {
        log->push_back("OnDestroy " + GetNode().GetName());
        // Only the holder clears the pointer. Otherwise the second instance, on its way out, would
        // wipe the entry of the first.
        if (instance == this)
            instance = nullptr;
    }
};

}

TEST_F(NodeTest, FindsAComponentByItsClassOrAnyClassAboveIt)
{
    Node& node = root.AddChild("Node");
    Heard& heard = node.AddComponent<Heard>();
    Oval& oval = node.AddComponent<Oval>();
    heard.heard = 3;
    EXPECT_EQ(node.GetComponent<Oval>(), &oval);
    // No plain Round was added; the Oval answers because its class derives from Round.
    EXPECT_EQ(node.GetComponent<Round>(), &oval);
    EXPECT_EQ(node.GetComponent<Shape>(), &oval);
    EXPECT_EQ(node.GetComponent<Square>(), nullptr);
    // The first one in the node's order that is of the class.
    EXPECT_EQ(node.GetComponent<Component>(), &heard);
    Heard* found = node.GetComponent<Heard>();
    ASSERT_EQ(found, &heard);
    // The value 3 lies in the Listener part, so reading it back shows that the pointer leads to
    // the start of the whole object.
    EXPECT_EQ(found->heard, 3) << "the pointer is adjusted to the class, before its component part";

    const Component& asComponent = oval;
    EXPECT_EQ(ComponentCast<Round>(&asComponent), &oval);
    EXPECT_EQ(ComponentCast<Heard>(&asComponent), nullptr);
    // A null pointer may be cast and stays null.
    EXPECT_EQ(ComponentCast<Shape>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Shape>(), &oval);
}

TEST_F(NodeTest, ASecondInstanceDestroysItselfInAwake)
{
    std::vector<std::string> log;
    root.AddChild("First").AddComponent<Single>().log = &log;
    // The first instance must have run Awake before the second is added, so that there is a holder
    // to give way to.
    Node::RunPendingStarts();
    root.AddChild("Second").AddComponent<Single>().log = &log;
    Node::RunPendingStarts();
    Node::FlushDestroyed();
    // There is no "Start Second", and the first instance is still in place afterwards.
    EXPECT_EQ(log, (std::vector<std::string> { "Start First", "second destroys itself", "OnDestroy Second" }));
    EXPECT_EQ(Single::instance, root.Find("First")->GetComponent<Single>());
    EXPECT_EQ(root.GetChildCount(), 1);
    // Also resets the shared pointer, which would otherwise go on pointing at a freed component.
    root.Find("First")->Destroy();
    Node::FlushDestroyed();
    EXPECT_EQ(Single::instance, nullptr);
}

TEST_F(NodeTest, DestroyingAParentTakesItsSubtreeOnce)
{
    std::vector<std::string> log;
    Node& panel = root.AddChild("Panel");
    auto& outer = panel.AddComponent<Recorder>();
    outer.log = &log;
    outer.tag = "panel";
    auto& inner = panel.AddChild("Child").AddComponent<Recorder>();
    inner.log = &log;
    inner.tag = "child";
    Node::RunPendingStarts();
    // Drops the Awake and Start entries, leaving the log to the destruction alone.
    log.clear();
    panel.Find("Child")->Destroy(); // destroyed first, then its parent in the same frame
    panel.Destroy();
    // Destroying a node a second time has no effect and must not queue it again.
    panel.Destroy();
    Node::FlushDestroyed();
    // The child was queued by itself and also belongs to the destroyed panel, yet it is told only
    // once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "panel.OnDestroy"), 1);
    EXPECT_EQ(root.GetChildCount(), 0);
}
