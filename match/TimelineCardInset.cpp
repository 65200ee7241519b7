// The timeline's view kept clear of the minimised card.
#include "match/TimelineCardInset.h"

#include "engine/scene/Node.h"
#include "match/OverlayCardLook.h"

#include <algorithm>

void TimelineCardInset::Bind(engine::Node& view, engine::Node& overlay)
{
    viewport = &view;
    cardOverlay = &overlay;
}

void TimelineCardInset::Keep(bool cardMinimised)
{
    engine::Node* area = viewport->GetParent();
    if (!area)
        return;
    float inset = 0;
    if (cardMinimised) {
        engine::Rect card = OverlayCardLook::CornerRect(*cardOverlay);
        inset = std::max(0.0f, card.YMax() + MINIMISED_CARD_MARGIN - area->GetWorldRect().y);
    }
    if (viewport->GetSizeDelta().y == -inset)
        return;
    viewport->SetSizeDelta({ viewport->GetSizeDelta().x, -inset });
    viewport->SetAnchoredPosition({ viewport->GetAnchoredPosition().x, inset / 2 });
}
