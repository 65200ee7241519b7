// Per-node layout wishes: take the node out of its parent's group, or give
// it a preferred width/height that overrides what its components measure.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Node;

class LayoutElement : public ComponentOf<LayoutElement> {
public:
    bool GetIgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    // A negative value means "not set".
    float GetPreferredWidth() const { return preferredWidth; }
    float GetPreferredHeight() const { return preferredHeight; }
    void SetPreferredWidth(float w);
    void SetPreferredHeight(float h);
    LayoutRole GetLayoutRole() const override { return LayoutRole::Element; }
    // The layout element of a node, or nullptr.
    static const LayoutElement* Of(const Node& node);

private:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}
