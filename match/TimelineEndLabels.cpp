// The end labels follow the spacers at both ends of the timeline.
#include "match/TimelineEndLabels.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"

void TimelineEndLabels::Place()
{
    if (!slotContainer || slotContainer->GetChildCount() < 2)
        return;
    engine::Rect first = slotContainer->GetChild(0).GetWorldRect();
    engine::Rect last = slotContainer->GetChild(slotContainer->GetChildCount() - 1).GetWorldRect();
    if (across) {
        // Each label is anchored at its parent's left (older) or right
        // (newer) side: move it by how far its inner edge is from where it should be.
        if (older && older->GetParent()) {
            engine::Rect r = older->GetWorldRect();
            engine::Vec2 p = older->GetAnchoredPosition();
            older->SetAnchoredPosition({ p.x + (first.XMax() - MARGIN - r.XMax()), p.y });
        }
        if (newer && newer->GetParent()) {
            engine::Rect r = newer->GetWorldRect();
            engine::Vec2 p = newer->GetAnchoredPosition();
            newer->SetAnchoredPosition({ p.x + (last.x + MARGIN - r.x), p.y });
        }
        return;
    }
    // Each label hangs from its parent's top (older) or stands on its bottom
    // (newer): move it by how far its edge is from where it should be.
    if (older && older->GetParent()) {
        engine::Rect r = older->GetWorldRect();
        float wantedBottom = first.y + MARGIN;
        engine::Vec2 p = older->GetAnchoredPosition();
        older->SetAnchoredPosition({ p.x, p.y + (wantedBottom - r.y) });
    }
    if (newer && newer->GetParent()) {
        engine::Rect r = newer->GetWorldRect();
        float wantedTop = last.YMax() - MARGIN;
        engine::Vec2 p = newer->GetAnchoredPosition();
        newer->SetAnchoredPosition({ p.x, p.y + (wantedTop - r.YMax()) });
    }
}

void TimelineEndLabels::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(slotContainer);
    map.Remap(older);
    map.Remap(newer);
}
