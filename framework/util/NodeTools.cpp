// Reordering and clearing a node's children.
#include "framework/util/NodeTools.h"

#include "engine/scene/Node.h"
#include "framework/util/ListTools.h"

#include <cstddef>
#include <vector>

void NodeTools::ShuffleChildren(engine::Node& parent)
{
    std::vector<engine::Node*> children;
    for (int i = 0; i < parent.GetChildCount(); ++i)
        children.push_back(&parent.GetChild(i));
    std::vector<int> order(children.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    ListTools::Shuffle(order);
    // Placing them front to back keeps every earlier placement where it is.
    for (std::size_t i = 0; i < order.size(); ++i)
        children[static_cast<std::size_t>(order[i])]->SetSiblingIndex(static_cast<int>(i));
}

void NodeTools::DeleteAllChildren(engine::Node& parent)
{
    // Destroying takes a child out of the list at once, so collect them first.
    std::vector<engine::Node*> children;
    for (int i = 0; i < parent.GetChildCount(); ++i)
        children.push_back(&parent.GetChild(i));
    for (engine::Node* child : children)
        child->Destroy();
}
