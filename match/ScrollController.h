// Brings a slot of the timeline to the centre line with a smooth glide. The
// best scroll level of every slot of every timeline up to MAX_SLOTS slots
// is measured on mock timelines when the match screen starts; longer
// timelines use a straight line from the first gap to the last.
//
// Wiring: SetSlotContainer, SetScrollRect, SetMiddleLine, SetSlotManager
// (TimelineLook does it). The match screen calls PrecalculateScrollPositions()
// first thing, then CenterOnSlot(index) whenever a slot should come to the line.
#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine {
class Node;
class ScrollView;
}
class SlotManager;

class ScrollController : public engine::ComponentOf<ScrollController> {
public:
    // The glide's ease: the share of the way left it goes per second; the
    // whole length of the timeline takes under 0.4 s.
    static constexpr float CENTER_SMOOTH = 17.0f;
    static constexpr float SCROLL_CALCULATION_PRECISION = 0.01f;
    static constexpr float CENTER_PRECISION = 0.001f;
    static constexpr int MAX_CARD_SLOTS = 5;
    static constexpr int MAX_SLOTS = 2 * MAX_CARD_SLOTS + 3;

    void SetSlotContainer(engine::Node* node) { slotContainer = node; }
    void SetScrollRect(engine::ScrollView* view) { scrollRect = view; }
    engine::ScrollView* GetScrollRect() const { return scrollRect; }
    void SetMiddleLine(engine::Node* node) { middleLine = node; }
    void SetSlotManager(SlotManager* manager) { slotManager = manager; }

    // Measures bestScrollLevels on mock timelines of 1 to MAX_SLOTS slots;
    // the container must be empty, and is empty again afterwards.
    void PrecalculateScrollPositions();
    // The level (0 bottom, 1 top) that centres slot `slotIndex` of a
    // `numSlots`-slot timeline.
    float GetBestScrollLevel(int numSlots, int slotIndex) const;
    // Starts (or retargets) the glide towards slot `index`. The glide starts
    // towards the measured level and then follows the slot itself: the
    // spacers shrink on the way (and did on earlier glides), which moves
    // every slot off the level measured with full spacers.
    void CenterOnSlot(int index);
    // The same glide, ending with the slot `lift` canvas units above the
    // centre line (as far as the timeline can scroll).
    void BringSlotAboveCenter(int index, float lift);
    // Where slot `index` would end (canvas y of its middle) if asked to go
    // `lift` above the centre line, the scroll limits considered; false when
    // it cannot be told.
    bool PredictSlotY(int index, float lift, float& y);
    void StopCenteringSlot() { centeringSlot = false; }
    bool IsCenteringSlot() const { return centeringSlot; }
    float GetTargetScrollLevel() const { return targetScrollLevel; }
    int GetTotalNumberOfSlots() const;
    // Destroys every slot, last first.
    void DestroyAllSlots();

    // The glide, one step per frame; and after the window changed shape,
    // the slot that was on the centre line is put back on it at once.
    void Update() override;
    bool IsAnimating() const override { return centeringSlot; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // The layout pass the measuring loop forces for each sample.
    void ForceTimelineLayout();
    // The content at `level`: how far slot `slotIndex` is from the centre
    // line (and its part along the timeline in `dy`).
    float DistanceToLineAt(int slotIndex, float level, float* dy);
    // Of the sampled levels, the one that brings slot `slotIndex` of the
    // mock timeline nearest to the centre line.
    float BestSampledLevel(int slotIndex);
    // The content's normalised position, also when it is shorter than the
    // view (the scroll view then reports only 0 or 1).
    bool ReadScrollLevel(float& level) const;
    // The level that puts slot `index` on the centre line in the layout as
    // it is now, clamped to [0, 1]; false when it cannot be told.
    bool MeasureLevelNow(int index, float& level) const;

    engine::Node* slotContainer = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::Node* middleLine = nullptr;
    bool centeringSlot = false;
    SlotManager* slotManager = nullptr;
    float targetScrollLevel = 1;
    // The slot being centred, and the slot count it was asked for with: a
    // timeline changed under the glide keeps the last target.
    int centeringIndex = -1;
    float centeringLift = 0;
    int centeringCount = 0;
    std::array<std::vector<float>, MAX_SLOTS + 1> bestScrollLevels;

    // The slot in view: the one nearest the centre line while the timeline
    // is at rest, and how far above the line it sat (timeline units), for
    // the viewport size it was seen in.
    void KeepSlotInView();
    int inViewIndex = -1;
    float inViewLift = 0;
    engine::Vec2 inViewViewport { 0, 0 };
};
