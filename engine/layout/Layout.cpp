// The layout pass over the node tree.
#include "engine/layout/Layout.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace engine::Layout {

namespace {

// Walks the node trees parent first, so a node has its size before its children are placed in it.
// ForceUpdate and RunIfChanged skip the walk while the node layout stamp equals `lastStamp`; Run
// walks one tree regardless and leaves `lastStamp` alone.
std::uint64_t lastStamp = 0;

void RunNode(Node& node)
{
    // 0. Place the node for the canvas's shape, 1. size it to its content,
    // 2. place its children, 3. go down.
    const auto& components = node.GetComponents();
    // The casts below rest on the role alone, so a component may report one of these roles only if
    // it is of the matching class.
    for (auto& c : components)
        if (c->GetLayoutRole() == Component::LayoutRole::Shape && c->IsEnabled())
            static_cast<ShapeLayout*>(c.get())->Apply();
    for (auto& c : components)
        if (c->GetLayoutRole() == Component::LayoutRole::Fitter && c->IsEnabled())
            static_cast<ContentSizeFitter*>(c.get())->Fit();
    for (auto& c : components)
        if (c->GetLayoutRole() == Component::LayoutRole::Group && c->IsEnabled())
            static_cast<LayoutGroup*>(c.get())->Arrange();
    for (int i = 0; i < node.GetChildCount(); ++i) {
        Node& child = node.GetChild(i);
        if (child.IsActiveSelf())
            RunNode(child);
    }
}

}

Vec2 PreferredSize(const Node& node, float width)
{
    Vec2 measured = node.GetRectSize();
    for (auto& c : node.GetComponents()) {
        if (!c->IsEnabled())
            continue;
        // The first enabled component that gives a size decides; later ones are not asked.
        if (auto pref = c->GetPreferredSize(width)) {
            measured = *pref;
            break;
        }
    }
    if (const LayoutElement* element = LayoutElement::Of(node)) {
        // Each axis is overridden separately, and a negative value counts as unset: a measured 300
        // × 80 with preferred values -1 and 120 becomes 300 × 120.
        if (element->GetPreferredWidth() >= 0)
            measured.x = element->GetPreferredWidth();
        if (element->GetPreferredHeight() >= 0)
            measured.y = element->GetPreferredHeight();
    }
    return measured;
}

void Run(Node& root)
{
    RunNode(root);
}

void ForceUpdate()
{
    // Nothing that shapes a layout changed: the last pass still holds.
    if (lastStamp == Node::LayoutStamp())
        return;
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->ForEachRoot([](Node& root) { RunNode(root); });
    // Read again after the walk, so changes marked by the pass itself do not start another one.
    lastStamp = Node::LayoutStamp();
}

void RunIfChanged()
{
    ForceUpdate();
}

}
