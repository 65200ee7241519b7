// Keeps the timeline's "Older" and "More recent" labels in the empty space at
// the ends of the list, so they scroll with it and never lie over a card or a
// gap: "Older" at the foot of the first spacer, "More recent" at the head of
// the last (across a wide window: at the right end of the first spacer and
// the left end of the last). The labels sit in the scroll viewport, which clips them.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

class TimelineEndLabels : public engine::ComponentOf<TimelineEndLabels> {
public:
    // Between a label and the slot next to its spacer.
    static constexpr float MARGIN = 24;

    engine::Node* slotContainer = nullptr;
    engine::Node* older = nullptr;
    engine::Node* newer = nullptr;
    // The timeline runs across: the labels lie left and right of its ends.
    bool across = false;

    void Update() override { Place(); }
    // Puts both labels at their spacers now.
    void Place();

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};
