// The match-over review of the misses on the finished timeline.
#include "match/MatchReview.h"

#include "engine/scene/Node.h"
#include "match/MatchOverBar.h"
#include "match/RightGapMark.h"
#include "match/ScrollController.h"
#include "match/SlotCardController.h"
#include "match/SlotManager.h"
#include "match/TimelineAxis.h"
#include "model/Card.h"

void MatchReview::Bind(SlotManager& slotManager, engine::Node& view, ScrollController& scroller, MatchOverBar& overBar,
                       RightGapMark& reviewMark)
{
    slots = &slotManager;
    viewport = &view;
    scroll = &scroller;
    bar = &overBar;
    mark = &reviewMark;
}

void MatchReview::AddMiss(std::shared_ptr<Card> card)
{
    if (card)
        misses.push_back(std::move(card));
}

bool MatchReview::IsShown() const
{
    return bar->GetNode().IsActiveSelf();
}

void MatchReview::Show()
{
    // The first card under the header, the rest below it (across: at the
    // left, the rest to its right).
    if (slots->GetNumCardSlots() > 0) {
        engine::Rect view = viewport->GetWorldRect();
        TimelineAxis axis = TimelineAxis::Around(*viewport);
        scroll->BringSlotAboveCenter(1, axis.OlderEnd(view) - 200 - axis.Along(view.Center()));
    }
    bar->Show(misses);
}

void MatchReview::ShowMissPlace(std::size_t index)
{
    if (index >= misses.size() || !misses[index])
        return;
    // The finished timeline is spacer, cards..., spacer: the miss belongs
    // above the first card of a later year.
    int year = misses[index]->GetYear();
    int count = slots->GetSlotContainer()->GetChildCount();
    engine::Node* upper = nullptr;
    engine::Node* lower = nullptr;
    int center = -1;
    for (int i = 0; i < count; ++i) {
        SlotCardController* slot = slots->GetCardSlot(i);
        if (!slot || !slot->GetCard())
            continue;
        if (slot->GetCard()->GetYear() > year) {
            lower = &slot->GetNode();
            center = i;
            break;
        }
        upper = &slot->GetNode();
        center = i;
    }
    if (center < 0)
        return;
    scroll->CenterOnSlot(center);
    mark->ShowBetween(upper, lower);
}
