// The ring that shows where a wrongly placed card belonged.
#include "match/RightGapMark.h"

#include "engine/anim/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "game/HalcyraTheme.h"
#include "match/TimelineAxis.h"

#include <algorithm>

namespace {

// The match roles of the theme.
const MatchRoles& MatchLook() { return HalcyraTheme::Current().match; }

}

using engine::Image;
using engine::Node;

RightGapMark& RightGapMark::Build(Node& parent, int siblingIndex)
{
    const ThemePalette& palette = Theme::Current().palette;
    Node& root = engine::Widgets::CreateNode(parent, NAME, SIZE, SIZE);
    // The new node is already among the parent's children here, so the last valid index is the
    // count minus one: asking for 1 under an otherwise empty parent gives 0. A negative index
    // leaves the node where it was created.
    if (siblingIndex >= 0)
        root.SetSiblingIndex(std::min(siblingIndex, parent.GetChildCount() - 1));
    auto& mark = root.AddComponent<RightGapMark>();
    // A wide ring in the verdict colour around a light centre: reads on the
    // dimmed timeline and on the gap's own ring.
    Image& ring = ThemeWidgets::Shape(root, "Ring", MatchLook().verdictWrong, SIZE, SIZE, Image::Shape::Circle);
    ring.SetRaycastTarget(false);
    // The 96 disc over the 150 one leaves a visible band of (150 - 96) / 2 = 27 units.
    Image& inner = ThemeWidgets::Shape(root, "Inner", palette.surface, 96, 96, Image::Shape::Circle);
    inner.SetRaycastTarget(false);
    Image& dot = ThemeWidgets::Shape(root, "Dot", MatchLook().verdictWrong, 40, 40, Image::Shape::Circle);
    dot.SetRaycastTarget(false);

    auto& animator = root.AddComponent<engine::Animator>();
    engine::AnimationClip clip;
    using P = engine::AnimationClip::Property;
    using engine::Ease;
    clip.Add("", P::Scale, { { 0, 0.5f }, { 0.25f, 1.2f, Ease::OutQuad }, { 0.45f, 1, Ease::InOutQuad } });
    // Opaque from 0.15 s to 0.7 s, then fading to nothing exactly at DURATION.
    clip.Add("", P::Alpha, { { 0, 0 }, { 0.15f, 1, Ease::OutQuad }, { 0.7f, 1 }, { DURATION, 0, Ease::InQuad } });
    clip.SetDuration(DURATION);
    animator.AddState(TRIGGER_SHOW, clip);
    // The same pop without a closing fade. Awake hooks only the end of TRIGGER_SHOW, so this state
    // does not lead to Hide by itself.
    engine::AnimationClip stay;
    stay.Add("", P::Scale, { { 0, 0.5f }, { 0.25f, 1.2f, Ease::OutQuad }, { 0.45f, 1, Ease::InOutQuad } });
    stay.Add("", P::Alpha, { { 0, 0 }, { 0.15f, 1, Ease::OutQuad } });
    animator.AddState(TRIGGER_STAY, stay);
    mark.animator = &animator;
    root.SetAlpha(0);
    root.SetActive(false);
    return mark;
}

void RightGapMark::ShowAt(Node& gap)
{
    container = gap.GetParent();
    target = gap.GetSiblingIndex();
    // Clears the borders a previous ShowBetween may have left; otherwise Follow would put the ring
    // on a card's edge instead of the gap's middle.
    upper = lower = -1;
    Play();
}

void RightGapMark::ShowBetween(Node* above, Node* below)
{
    Node* any = above ? above : below;
    if (!any)
        return Hide();
    container = any->GetParent();
    upper = above ? above->GetSiblingIndex() : -1;
    lower = below ? below->GetSiblingIndex() : -1;
    // The upper card is preferred, as in Follow: cards at 3 and 5 give target 3, and a missing
    // upper card gives 5.
    target = upper >= 0 ? upper : lower;
    Play();
}

// Looks the index up afresh on each call, so it yields whichever child stands there now; -1, the
// mark for "none", gives nullptr.
Node* RightGapMark::Slot(int index) const
{
    if (!container || index < 0 || index >= container->GetChildCount())
        return nullptr;
    return &container->GetChild(index);
}

Node* RightGapMark::GetTarget() const { return Slot(target); }

float RightGapMark::GetShownTime() const
{
    if (!GetNode().IsActiveSelf() || !animator || !animator->IsPlaying())
        return 0;
    return animator->GetTime();
}

void RightGapMark::Awake()
{
    // A fading mark is done with its clip.
    if (animator)
        animator->OnEnd(TRIGGER_SHOW, [this] { Hide(); });
}

void RightGapMark::Play()
{
    GetNode().SetActive(true);
    // Placed at once rather than at the next Update, so the pop does not begin where the mark was
    // last shown.
    Follow();
    if (animator)
        animator->SetTrigger(stays ? TRIGGER_STAY : TRIGGER_SHOW);
}

void RightGapMark::Hide()
{
    // Without a container Slot finds nothing, so GetTarget returns nullptr and Follow leaves the
    // node alone.
    container = nullptr;
    target = upper = lower = -1;
    GetNode().SetAlpha(0);
    GetNode().SetActive(false);
}

void RightGapMark::Update() { Follow(); }

void RightGapMark::Follow()
{
    Node* parent = GetNode().GetParent();
    // When the slot is gone the ring keeps its last place.
    Node* slot = Slot(target);
    if (!slot || !parent)
        return;
    // The gap's ring is the middle of its slot; between two cards, their border.
    engine::Vec2 at = slot->GetWorldRect().Center();
    bool across = container && TimelineAxis::Around(*container).horizontal;
    // (Across, the older card is the one on the left.)
    if (Node* above = Slot(upper)) {
        // World y grows upwards, so down the window the upper card's near edge is its bottom, r.y;
        // across, it is the right edge.
        engine::Rect r = above->GetWorldRect();
        (across ? at.x : at.y) = across ? r.XMax() : r.y;
    } else if (Node* below = Slot(lower)) {
        // Reached only without an upper card: the near edge is then this card's top, or its left
        // side across.
        engine::Rect r = below->GetWorldRect();
        (across ? at.x : at.y) = across ? r.x : r.YMax();
    }
    // The position is an offset from the parent's centre: a point at (500, 300) under a centre of
    // (400, 400) gives (100, -100).
    engine::Vec2 middle = parent->GetWorldRect().Center();
    GetNode().SetAnchoredPosition({ at.x - middle.x, at.y - middle.y });
}

void RightGapMark::RemapReferences(const engine::CloneMap& map)
{
    // Only the pointers need remapping; the slot indices hold for the cloned container too.
    map.Remap(animator);
    map.Remap(container);
}
