// Where the right gap's mark shows after a wrong verdict, and the turn's wait for it.
#include "match/VerdictMarkHold.h"

#include "engine/scene/Node.h"
#include "match/OverlayCardController.h"
#include "match/OverlayCardLook.h"
#include "match/RightGapMark.h"
#include "match/ScrollController.h"
#include "match/SlotManager.h"
#include "match/TimelineAxis.h"

void VerdictMarkHold::Bind(SlotManager& slotManager, engine::Node& view, ScrollController& scroller,
                           OverlayCardController& card, RightGapMark& onCard, RightGapMark& onTimeline)
{
    slots = &slotManager;
    viewport = &view;
    scroll = &scroller;
    overlay = &card;
    cardMark = &onCard;
    timelineMark = &onTimeline;
}

void VerdictMarkHold::ShowRightGap(int year)
{
    int index = slots->FindFittingGap(year);
    if (index < 0)
        return;
    // Above or below the large card, so the gap shows while the verdict does:
    // above when the timeline can scroll that far, else below; a timeline
    // that can do neither takes it up as far as it goes, where the leaving
    // card uncovers it soonest.
    engine::Rect view = viewport->GetWorldRect();
    engine::Rect card = OverlayCardLook::CenterRect(overlay->GetNode());
    // (Across: left or right of it, by the same arithmetic along the timeline.)
    TimelineAxis axis { scroll->GetScrollRect() && scroll->GetScrollRect()->IsHorizontal() };
    float cardTop = axis.OlderEnd(card);
    float cardBottom = axis.NewerEnd(card);
    float line = axis.Along(view.Center());
    float up = (cardTop + axis.OlderEnd(view)) / 2 - line;
    float down = (axis.NewerEnd(view) + cardBottom) / 2 - line;
    float reach = 0;
    bool upClear = scroll->PredictSlotY(index, up, reach) && reach - RightGapMark::SIZE / 2 >= cardTop;
    bool downClear = !upClear && scroll->PredictSlotY(index, down, reach) && reach + RightGapMark::SIZE / 2 <= cardBottom;
    scroll->BringSlotAboveCenter(index, upClear || !downClear ? up : down);
    // A timeline too short to scroll the gap clear of the card shows the
    // mark as the card leaves instead.
    if (!upClear && !downClear) {
        gapAfterExit = index;
        return;
    }
    cardMark->ShowAt(slots->GetSlotContainer()->GetChild(index));
}

void VerdictMarkHold::OnCardSentAway()
{
    engine::Node& container = *slots->GetSlotContainer();
    if (gapAfterExit >= 0 && gapAfterExit < container.GetChildCount())
        timelineMark->ShowAt(container.GetChild(gapAfterExit));
    gapAfterExit = -1;
}

void VerdictMarkHold::OnCardExited()
{
    cardMark->Hide();
    gapAfterExit = -1;
}

bool VerdictMarkHold::IsMarkStillToSee() const
{
    float shown = timelineMark->GetShownTime();
    return shown > 0 && shown < RightGapMark::DURATION - 0.2f;
}
