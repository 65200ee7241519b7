// The spacer at each end of the timeline: long at the start so the first
// gap sits on the centre line, shrinking as the timeline grows. Its length
// runs along the timeline: its height down a tall window, its width across
// a wide one (the names below say height for both).
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

class SlotEmptyController : public engine::ComponentOf<SlotEmptyController> {
public:
    // No spacer gets shorter than this (UI units).
    static constexpr float MIN_HEIGHT = 175;
    // Across, the end label lies beside the end gap in the spacer: no
    // spacer of a horizontal timeline gets shorter than this.
    static constexpr float MIN_LENGTH_ACROSS = 360;
    float MinLength() const { return horizontal ? MIN_LENGTH_ACROSS : MIN_HEIGHT; }

    // Height = (viewport height - 100) / 2, remembered as the initial height.
    // The width is left as it is; numTotalSlots is not used.
    void InitializeEmpty(const engine::Node& viewport, int numTotalSlots);
    // One unit shorter, unless that goes below MIN_HEIGHT, below the shrink
    // floor or below initialHeight - 40 x numTotalSlots.
    void Shrink(int numTotalSlots);
    // The height Shrink stops at (MIN_HEIGHT unless set): the timeline keeps
    // room for its outermost card to reach the centre line.
    void SetShrinkFloor(float height) { shrinkFloor = height; }
    // MIN_HEIGHT for a timeline of 6 slots or more; nothing otherwise.
    void FinalShrink(int numTotalSlots);

    float GetInitialHeight() const { return initialHeight; }
    float GetHeight() const;
    float GetShrinkFloor() const { return shrinkFloor; }

    // The timeline turned (or its view took another length): the start
    // length follows the viewport along the new axis and the spacer keeps
    // what it had shrunk by (or its final length), down to `floor`. Any
    // number of these in a row gives the length the last view alone gives.
    // `shift` lengthens (or, negative, shortens) the start length, for a
    // centre line off the view's middle.
    void Relayout(const engine::Node& viewport, bool horizontal, float floor, float shift = 0);
    bool IsHorizontal() const { return horizontal; }

private:
    // Spacers keep equal vertical anchors (also once the layout placed them),
    // so the size delta is the height.
    void SetHeight(float height);

    float initialHeight = 0;
    // How far Shrink took the spacer below its start length, kept apart from
    // the length itself (which a floor may hold longer) so resizing the
    // window back and forth does not drift it.
    float shrunk = 0;
    bool finalShrunk = false;
    bool horizontal = false;
    float shrinkFloor = MIN_HEIGHT;
};
