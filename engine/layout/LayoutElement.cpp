// Layout wishes of a single node.
#include "engine/layout/LayoutElement.h"

#include "engine/scene/Node.h"

namespace engine {

// Stores one node's layout wishes, which others look up through Of, the first element found being
// used. LayoutGroup leaves out children that ignore layout, and Layout::PreferredSize puts the set
// sizes over the measured ones.
const LayoutElement* LayoutElement::Of(const Node& node)
{
    for (auto& c : node.GetComponents())
        if (c->GetLayoutRole() == LayoutRole::Element)
            return static_cast<const LayoutElement*>(c.get());
    return nullptr;
}

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    ignoreLayout = ignore;
    Node::MarkLayoutChanged();
}

void LayoutElement::SetPreferredWidth(float w)
{
    preferredWidth = w;
    Node::MarkLayoutChanged();
}

void LayoutElement::SetPreferredHeight(float h)
{
    preferredHeight = h;
    Node::MarkLayoutChanged();
}

}
