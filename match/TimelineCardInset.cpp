// The timeline's view kept clear of the minimised card.
#include "match/TimelineCardInset.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "match/OverlayCardLook.h"

#include <algorithm>

void TimelineCardInset::Bind(engine::Node& view, engine::Node& overlay, engine::Node& bar)
{
    viewport = &view;
    cardOverlay = &overlay;
    overBar = &bar;
}

void TimelineCardInset::Keep(bool cardMinimised)
{
    engine::Node* area = viewport->GetParent();
    if (!area)
        return;
    auto* scroll = area->GetComponent<engine::ScrollView>();
    bool across = scroll && scroll->IsHorizontal();
    float inset = 0;
    if (cardMinimised) {
        // Upright the card is in the lower corner: the view ends above it;
        // across it is at the right end: the view ends left of it.
        engine::Rect card = OverlayCardLook::CornerRect(*cardOverlay);
        engine::Rect at = area->GetWorldRect();
        inset = across ? at.XMax() - (card.x - MINIMISED_CARD_MARGIN) : card.YMax() + MINIMISED_CARD_MARGIN - at.y;
        inset = std::max(0.0f, inset);
    }
    bool besideBar = across && overBar && overBar->IsActiveInHierarchy();
    if (besideBar)
        inset = std::max(0.0f, area->GetWorldRect().XMax() - (overBar->GetWorldRect().x - MINIMISED_CARD_MARGIN));
    // The centre line: the view's middle beside the bar, the area's otherwise
    // (the minimised card comes and goes under a resting timeline). Upright,
    // a canvas lower than a phone's raises it until the gap under the card on
    // it clears the minimised card's place, and a canvas too low for the line
    // to clear the bar over the timeline's foot takes the middle of what the
    // bar leaves above it.
    engine::Vec2 line { besideBar ? -inset / 2 : 0.0f, 0 };
    cardLineLift = 0;
    if (!across) {
        engine::Rect at = area->GetWorldRect(), card = OverlayCardLook::CornerRect(*cardOverlay);
        float below = at.Center().y - (card.YMax() + MINIMISED_CARD_MARGIN);
        cardLineLift = std::max(0.0f, LINE_CLEAR_OF_CARD - below);
        line.y = cardLineLift;
    }
    if (!across && overBar && overBar->IsActiveInHierarchy()) {
        engine::Rect at = area->GetWorldRect(), bar = overBar->GetWorldRect();
        if (bar.YMax() + LINE_CLEAR_OF_BAR > at.Center().y)
            line.y = (bar.YMax() + at.YMax()) / 2 - at.Center().y;
    }
    if (engine::Node* middle = area->FindByName("MiddleLine"))
        if (middle->GetParent() == area)
            middle->SetAnchoredPosition(line);
    engine::Vec2 size = across ? engine::Vec2 { -inset, 0 } : engine::Vec2 { 0, -inset };
    engine::Vec2 position = across ? engine::Vec2 { -inset / 2, 0 } : engine::Vec2 { 0, inset / 2 };
    if (viewport->GetSizeDelta() == size && viewport->GetAnchoredPosition() == position)
        return;
    viewport->SetSizeDelta(size);
    viewport->SetAnchoredPosition(position);
}
