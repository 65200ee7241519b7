// Sizes its node to the preferred size of what it holds (its layout group,
// or its text) on the chosen axes: a scroll view's content grows with its
// children, a label grows with its text.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Node;

class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
public:
    ContentSizeFitter() = default;
    ContentSizeFitter(bool fitWidth, bool fitHeight) : fitWidth(fitWidth), fitHeight(fitHeight) { }

    bool GetFitWidth() const { return fitWidth; }
    bool GetFitHeight() const { return fitHeight; }
    void SetFit(bool width, bool height);

    // Applies the fit now; the layout pass calls it before arranging the node.
    void Fit();
    LayoutRole GetLayoutRole() const override { return LayoutRole::Fitter; }
    // The enabled fitter of a node, or nullptr.
    static const ContentSizeFitter* Of(const Node& node);

private:
    bool fitWidth = false;
    bool fitHeight = true;
};

}
