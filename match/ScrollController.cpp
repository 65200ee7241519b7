// Centring slots of the timeline on its centre line.
#include "match/ScrollController.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"
#include "match/SlotEmptyController.h"
#include "match/SlotManager.h"
#include "match/TimelineAxis.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>

void ScrollController::ForceTimelineLayout()
{
    // A forced pass over the screen; the engine skips it when nothing that
    // shapes a layout changed since the last one, so between two samples
    // (only the content moved) it costs next to nothing. A timeline outside
    // any running scene is laid out on its own.
    if (engine::SceneManager::Instance())
        engine::Layout::ForceUpdate();
    else
        engine::Layout::Run(scrollRect->GetNode());
}

void ScrollController::PrecalculateScrollPositions()
{
    assert(slotContainer && scrollRect && middleLine && slotManager && "ScrollController: not wired");
    assert(GetTotalNumberOfSlots() == 0 && "ScrollController: measuring needs an empty timeline");
    // The view and the centre line get their real places first.
    ForceTimelineLayout();
    // One mock timeline grows a slot at a time: spacers at both ends, gaps
    // at odd and cards at even indices between them (a spacer's height does
    // not depend on the timeline's length).
    for (int n = 1; n <= MAX_SLOTS; ++n) {
        // 1.
        std::vector<float>& levels = bestScrollLevels[n];
        levels.assign(n, 1.0f);
        // 2. The timeline of n slots: the one of n - 1 and a slot more in
        // front of its last spacer.
        if (n <= 2)
            slotManager->CreateEmpty(n - 1, n);
        else if ((n - 2) % 2 == 1)
            slotManager->CreateSelector(n - 2, nullptr);
        else
            slotManager->CreateCard(n - 2, nullptr, nullptr, true);
        // 3. The level in steps of SCROLL_CALCULATION_PRECISION nearest to
        // putting the slot on the line; the first (lowest) level wins ties.
        for (int i = 0; i < n; ++i)
            levels[i] = BestSampledLevel(i);
    }
    // 4.
    DestroyAllSlots();
}

namespace {

// The levels sampled: 0, then steps of SCROLL_CALCULATION_PRECISION up to 1,
// each added to the last as a float.
const std::vector<float>& SampledLevels()
{
    static const std::vector<float> levels = [] {
        std::vector<float> l;
        for (float e = 0; e <= 1; e += ScrollController::SCROLL_CALCULATION_PRECISION)
            l.push_back(e);
        return l;
    }();
    return levels;
}

}

float ScrollController::DistanceToLineAt(int slotIndex, float level, float* dy)
{
    ForceTimelineLayout();
    TimelineAxis axis = TimelineAxis::Of(*scrollRect);
    axis.SetLevel(*scrollRect, level);
    engine::Vec2 line = middleLine->GetWorldPosition(), slot = slotContainer->GetChild(slotIndex).GetWorldPosition();
    engine::Vec2 d = line - slot;
    // (Along the timeline: up and down, or across.)
    if (dy)
        *dy = axis.Along(line) - axis.Along(slot);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

float ScrollController::BestSampledLevel(int slotIndex)
{
    // The content moves straight along the timeline with the level, so the slot's
    // distance to the line has one lowest point: where the line through its
    // two ends crosses it. Only the samples around that point are compared,
    // lowest first, as a scan of every sample would compare them.
    const std::vector<float>& samples = SampledLevels();
    const int last = int(samples.size()) - 1;
    float dyLow = 0, dyHigh = 0;
    DistanceToLineAt(slotIndex, samples[0], &dyLow);
    DistanceToLineAt(slotIndex, samples[last], &dyHigh);
    // A content about as tall as the view hardly moves at all: every level
    // shows the same, and all of them are compared.
    int from = 0, to = last;
    if (std::abs(dyHigh - dyLow) >= 1) {
        float crossing = dyLow / (dyLow - dyHigh) * float(last);
        int nearest = int(std::lround(std::clamp(crossing, 0.0f, float(last))));
        from = std::max(0, nearest - 2);
        to = std::min(last, nearest + 2);
    }
    float best = 1;
    float bestDistance = FLT_MAX;
    for (int k = from; k <= to; ++k) {
        float distance = DistanceToLineAt(slotIndex, samples[k], nullptr);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = samples[k];
        }
    }
    // The content is left where a full scan leaves it.
    if (to != last)
        DistanceToLineAt(slotIndex, samples[last], nullptr);
    return best;
}

float ScrollController::GetBestScrollLevel(int numSlots, int slotIndex) const
{
    // 1. Measured.
    if (slotIndex >= 0 && slotIndex < numSlots && numSlots <= MAX_SLOTS
        && int(bestScrollLevels[numSlots].size()) == numSlots)
        return bestScrollLevels[numSlots][slotIndex];
    // 2., 3. The ends.
    if (slotIndex == 0 || slotIndex == 1)
        return 1;
    if (slotIndex == numSlots - 1 || slotIndex == numSlots - 2)
        return 0;
    // 4. A straight line from index 1 (top) to index numSlots - 2 (bottom).
    // Below 4 slots that line has no length (and no index outside the
    // timeline is meaningful): keep the top.
    if (numSlots <= 3)
        return 1;
    float level = 1.0f - float(slotIndex - 1) / float(numSlots - 3);
    return std::clamp(level, 0.0f, 1.0f);
}

void ScrollController::CenterOnSlot(int index) { BringSlotAboveCenter(index, 0); }

void ScrollController::BringSlotAboveCenter(int index, float lift)
{
    if (scrollRect)
        ForceTimelineLayout();
    centeringLift = lift;
    targetScrollLevel = GetBestScrollLevel(GetTotalNumberOfSlots(), index);
    if (lift != 0 && scrollRect)
        MeasureLevelNow(index, targetScrollLevel);
    centeringIndex = index;
    centeringCount = GetTotalNumberOfSlots();
    // A fling still running would fight the glide.
    if (scrollRect)
        scrollRect->StopMovement();
    centeringSlot = true;
}

bool ScrollController::PredictSlotY(int index, float lift, float& y)
{
    if (!scrollRect || !scrollRect->GetContent() || !scrollRect->GetViewport() || index < 0
        || index >= GetTotalNumberOfSlots())
        return false;
    ForceTimelineLayout();
    float current = 0, level = 0;
    float saved = centeringLift;
    centeringLift = lift;
    bool ok = ReadScrollLevel(current) && MeasureLevelNow(index, level);
    centeringLift = saved;
    if (!ok)
        return false;
    TimelineAxis axis = TimelineAxis::Of(*scrollRect);
    float hidden = axis.Length(scrollRect->GetContent()->GetWorldRect()) - axis.Length(scrollRect->GetViewport()->GetWorldRect());
    y = axis.Along(slotContainer->GetChild(index).GetWorldPosition()) + (current - level) * hidden;
    return true;
}

int ScrollController::GetTotalNumberOfSlots() const { return slotContainer ? slotContainer->GetChildCount() : 0; }

void ScrollController::DestroyAllSlots()
{
    // Destroy takes each node out of the container at once.
    for (int i = GetTotalNumberOfSlots() - 1; i >= 0; --i)
        slotContainer->GetChild(i).Destroy();
}

bool ScrollController::ReadScrollLevel(float& level) const
{
    engine::Node* content = scrollRect ? scrollRect->GetContent() : nullptr;
    if (!content)
        return false;
    TimelineAxis axis = TimelineAxis::Of(*scrollRect);
    engine::Rect c = content->GetWorldRect();
    engine::Rect v = scrollRect->GetViewport()->GetWorldRect();
    float hidden = axis.Length(c) - axis.Length(v);
    // Content exactly as long as the view: every level is the same place.
    if (std::abs(hidden) < 0.5f)
        return false;
    level = (axis.NewerEnd(v) - axis.NewerEnd(c)) / hidden;
    return true;
}

bool ScrollController::MeasureLevelNow(int index, float& level) const
{
    if (!slotContainer || !middleLine || index < 0 || index >= GetTotalNumberOfSlots())
        return false;
    float current = 0;
    if (!ReadScrollLevel(current))
        return false;
    TimelineAxis axis = TimelineAxis::Of(*scrollRect);
    engine::Rect c = scrollRect->GetContent()->GetWorldRect();
    engine::Rect v = scrollRect->GetViewport()->GetWorldRect();
    // The content's newer end sits at the view's newer end - level x hidden
    // length, and the slot moves with it.
    float offset = axis.Along(middleLine->GetWorldPosition()) + centeringLift - axis.Along(slotContainer->GetChild(index).GetWorldPosition());
    level = std::clamp(current - offset / (axis.Length(c) - axis.Length(v)), 0.0f, 1.0f);
    return true;
}

void ScrollController::KeepSlotInView()
{
    engine::Node* viewport = scrollRect ? scrollRect->GetViewport() : nullptr;
    if (!viewport || !slotContainer || !middleLine)
        return;
    TimelineAxis axis = TimelineAxis::Of(*scrollRect);
    engine::Vec2 size = viewport->GetRectSize();
    engine::Rect world = viewport->GetWorldRect();
    float scale = size.y > 0 ? world.height / size.y : 1;
    // 1. The viewport took another size (a rotation, a resized window): the
    // layout already ran for it; bring the slot back to where it was seen.
    if (size != inViewViewport && inViewIndex >= 0 && inViewIndex < GetTotalNumberOfSlots() && !centeringSlot) {
        ForceTimelineLayout();
        float saved = centeringLift;
        centeringLift = inViewLift * scale;
        float level = 0;
        if (MeasureLevelNow(inViewIndex, level)) {
            scrollRect->StopMovement();
            axis.SetLevel(*scrollRect, level);
            ForceTimelineLayout();
        }
        centeringLift = saved;
    }
    inViewViewport = size;
    // 2. Remember the slot on the line now.
    float middle = axis.Along(middleLine->GetWorldPosition());
    float best = 0;
    inViewIndex = -1;
    for (int i = 0; i < GetTotalNumberOfSlots(); ++i) {
        if (slotContainer->GetChild(i).GetComponent<SlotEmptyController>())
            continue;
        float d = axis.Along(slotContainer->GetChild(i).GetWorldPosition()) - middle;
        if (inViewIndex < 0 || std::abs(d) < std::abs(best)) {
            inViewIndex = i;
            best = d;
        }
    }
    inViewLift = scale > 0 ? best / scale : 0;
}

void ScrollController::Update()
{
    KeepSlotInView();
    if (!centeringSlot || !scrollRect)
        return;
    // 1. A finger that just went down takes over.
    if (engine::Input::GetTouchCount() == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        centeringSlot = false;
        return;
    }
    // 2. Follow the slot where the layout has it now. Arrived (or nowhere
    // to go).
    if (centeringCount == GetTotalNumberOfSlots()) {
        ForceTimelineLayout();
        float live = 0;
        if (MeasureLevelNow(centeringIndex, live))
            targetScrollLevel = live;
    }
    float current = 0;
    if (!ReadScrollLevel(current)) {
        // Content as tall as the view has one place only; after shrinking
        // spacers it may still hang where a taller timeline was left.
        if (scrollRect->GetContent())
            TimelineAxis::Of(*scrollRect).SetLevel(*scrollRect, targetScrollLevel);
        centeringSlot = false;
        return;
    }
    if (std::abs(targetScrollLevel - current) < CENTER_PRECISION) {
        centeringSlot = false;
        return;
    }
    // 3. A step of the way, and the spacers a unit shorter.
    float t = std::clamp(CENTER_SMOOTH * engine::Time::DeltaTime(), 0.0f, 1.0f);
    TimelineAxis::Of(*scrollRect).SetLevel(*scrollRect, current + (targetScrollLevel - current) * t);
    if (slotManager)
        slotManager->ShrinkEmptySlots(GetTotalNumberOfSlots());
}

void ScrollController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(slotContainer);
    map.Remap(scrollRect);
    map.Remap(middleLine);
    map.Remap(slotManager);
}
