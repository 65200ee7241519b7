// Layout wishes of a single node.
#include "engine/layout/LayoutElement.h"

#include "engine/scene/Node.h"

namespace engine {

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
