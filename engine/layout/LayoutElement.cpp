// Layout wishes of a single node.
#include "engine/layout/LayoutElement.h"

#include "engine/scene/Node.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    ignoreLayout = ignore;
    Node::MarkChanged();
}

void LayoutElement::SetPreferredWidth(float w)
{
    preferredWidth = w;
    Node::MarkChanged();
}

void LayoutElement::SetPreferredHeight(float h)
{
    preferredHeight = h;
    Node::MarkChanged();
}

}
