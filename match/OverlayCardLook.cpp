// The card overlay's scene content: layout, colours and animations.
#include "match/OverlayCardLook.h"

#include "engine/anim/Animator.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "match/GameScene.h"
#include "match/OverlayCardController.h"
#include "match/TimelineAxis.h"
#include "game/HalcyraTheme.h"

#include <cmath>
#include <string>
#include <utility>

using engine::AnimationClip;
using engine::Color;
using engine::Ease;
using engine::Image;
using engine::Node;
using engine::Text;
namespace Widgets = engine::Widgets;
using ThemeWidgets::KeyLabel;
using ThemeWidgets::Label;
using ThemeWidgets::Shape;

namespace {

// The match roles of the theme.
const MatchRoles& MatchLook() { return HalcyraTheme::Current().match; }

// Creates the overlay's node tree and the clips that move it. Build makes the nodes in drawing
// order, stores the ones the controller needs in its fields, then adds an animator whose clips
// find their targets by path, so node names and path constants must change together. The clips
// share the poses CENTER, CORNER, OFFSCREEN and INTO_TIMELINE, and start from fixed values instead
// of the current state. They therefore join smoothly only when played in turn order: enter,
// minimise or maximise, result, exit. FitChangePlayer also runs later, at each hand-over.
const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }


constexpr float CARD_WIDTH = OverlayCardLook::CARD_SIZE.x;
constexpr float CARD_HEIGHT = OverlayCardLook::CARD_SIZE.y;
constexpr float CARD_RADIUS = 48;

// Paths below the overlay's root, for the animations.
const std::string CARD = "Card";
// The flip squeezes this node and not the card, so it never disturbs the scale that Move animates
// on the card. Faces, shadow and verdict pills hang below it and turn together.
const std::string FLIPPER = "Card/Flipper";
const std::string FRONT = "Card/Flipper/CardFront";
const std::string BACK = "Card/Flipper/CardBack";
// The same node as BACK: the frame is the back's own image, seen around the smaller paper that
// lies on it.
const std::string BACK_FRAME = "Card/Flipper/CardBack";
const std::string CORRECT_INDICATOR = "Card/Flipper/CorrectIndicator";
const std::string INCORRECT_INDICATOR = "Card/Flipper/IncorrectIndicator";
const std::string DIMMER = "ImageOverlay";
const std::string CHANGE_PLAYER = "ChangePlayer";

// A picture with a plain stand-in for when the card's picture is missing.
Image& Icon(Node& parent, const std::string& name, float size, float y, Node*& placeholder)
{
    Image& icon = Shape(parent, name, ThemeWidgets::UNTINTED, size, size);
    icon.SetPreserveAspect(true);
    icon.GetNode().SetAnchoredPosition({ 0, y });
    Image& stand = Shape(parent, name + "Placeholder", Palette().placeholder, size * 0.8f, size * 0.8f, Image::Shape::Circle);
    stand.GetNode().SetAnchoredPosition({ 0, y });
    Text& mark = Widgets::CreateStretched(stand.GetNode(), "Mark").AddComponent<Text>("?", size * 0.45f, Palette().inkOnAccent);
    mark.SetAlignment(engine::Alignment::MiddleCenter);
    stand.GetNode().SetActive(false);
    placeholder = &stand.GetNode();
    return icon;
}

void BuildFront(Node& flipper, OverlayCardController& c)
{
    Image& front = Shape(flipper, "CardFront", Palette().disabled, CARD_WIDTH, CARD_HEIGHT,
        Image::Shape::RoundedRectangle, CARD_RADIUS);
    // The card takes the touches that reach it while the dimming area lets
    // them through.
    front.SetRaycastTarget(true);
    Node& node = front.GetNode();
    c.cardFront = &node;
    c.imageBackgroundFront = &front;

    Image& pill = Shape(node, "CategoryPill", Palette().shade, 600, 80, Image::Shape::RoundedRectangle, 40);
    pill.GetNode().SetAnchoredPosition({ 0, 440 });
    c.imageCategoryPillFront = &pill;
    c.textCardCategoryFront = &Label(pill.GetNode(), "Category", 38, Palette().inkOnAccent, 570, 70, 0, Styles().caption.minSize);
    // One line in the pill: long subcategories shrink, then end in "…".
    c.textCardCategoryFront->SetWrap(false);
    c.textCardCategoryFront->SetEllipsis(true);

    Image& plate = Shape(node, "IconPlate", Palette().glyphPlate, 470, 470, Image::Shape::Circle);
    plate.GetNode().SetAnchoredPosition({ 0, 130 });
    c.iconCardDescriptionFront = &Icon(node, "Icon", 330, 130, c.iconPlaceholderFront);

    c.textCardDescriptionFront = &Label(node, "Description", MatchLook().cardText.size, Palette().inkOnAccent, 660, 300, -270,
        MatchLook().cardText.minSize);
    // Minimised, the card shows its description alone, large enough that at
    // the corner's scale it is still the least readable size; the other
    // parts fade out (see Resize).
    float compactMin = std::ceil(MatchLook().cardText.minSize / OverlayCardLook::CORNER.scale);
    c.textCardDescriptionCompact = &Label(node, "Compact", compactMin * 1.4f, Palette().inkOnAccent, 660, 960, 0, compactMin);
    c.textCardDescriptionCompact->GetNode().SetAlpha(0);
    c.textRound = &Label(node, "Round", Styles().caption.size, Palette().inkOnAccent, 620, 56, -470, Styles().caption.minSize);
}

void BuildBack(Node& flipper, OverlayCardController& c)
{
    // The frame around the paper turns green or red with the verdict.
    Image& frame = Shape(flipper, "CardBack", Palette().ink, CARD_WIDTH, CARD_HEIGHT, Image::Shape::RoundedRectangle, CARD_RADIUS);
    Node& node = frame.GetNode();
    frame.SetRaycastTarget(true);
    c.cardBack = &node;
    // Taking 36 off each dimension leaves a border 18 wide on every side for the verdict's colour.
    // The smaller radius, 32, follows the frame's corner inwards.
    Image& paper = Shape(node, "Paper", Palette().surface, CARD_WIDTH - 36, CARD_HEIGHT - 36, Image::Shape::RoundedRectangle, CARD_RADIUS - 16);
    Node& p = paper.GetNode();

    Image& band = Shape(p, "Band", Palette().disabled, CARD_WIDTH - 36, 150, Image::Shape::RoundedRectangle,
        CARD_RADIUS - 16);
    // Puts the band flush with the paper's top edge: half of 1024 is 512, less half the band's
    // height of 150, gives 437.
    band.GetNode().SetAnchoredPosition({ 0, (CARD_HEIGHT - 36) / 2 - 75 });
    c.imageBandBack = &band;
    c.textCardCategoryBack = &Label(band.GetNode(), "Category", 38, Palette().inkOnAccent, 640, 70, 0, Styles().caption.minSize);
    c.textCardCategoryBack->SetWrap(false);
    c.textCardCategoryBack->SetEllipsis(true);

    c.iconCardDescriptionBack = &Icon(p, "Icon", 170, 250, c.iconPlaceholderBack);
    c.textCardDateBack = &Label(p, "Year", 230, Palette().ink, 660, 260, 30, 80);
    c.textCardDescriptionBack = &Label(p, "Description", 40, Palette().ink, 620, 230, -215, 22);
    // Stays off until a result clip switches it on halfway through the flip.
    node.SetActive(false);
}

Node& Indicator(Node& flipper, const std::string& name, Color color, const std::string& mark, const std::string& key)
{
    Image& pill = Shape(flipper, name, color, 600, 120, Image::Shape::RoundedRectangle, 60);
    Node& node = pill.GetNode();
    // This is -420, so the pill covers -480 to -360. The back's description ends at -330 and stays
    // clear of it.
    node.SetAnchoredPosition({ 0, -CARD_HEIGHT / 2 + 110 });
    Text& glyph = Widgets::CreateText(node, "Mark", mark, 64, Palette().inkOnAccent, 90, 90);
    // The mark spans -275 to -185 and the label, shifted by 40, spans -180 to 260. Widening either
    // one makes them overlap.
    glyph.GetNode().SetAnchoredPosition({ -230, 0 });
    glyph.SetAlignment(engine::Alignment::MiddleCenter);
    Text& text = KeyLabel(node, "Label", key, 50, Palette().inkOnAccent, 440, 96, 0);
    text.GetNode().SetAnchoredPosition({ 40, 0 });
    node.SetActive(false);
    return node;
}

// The hand-over panel with its closing line; without it the panel ends
// below the name pill (and the rest moves down to stay centred).
constexpr float CHANGE_PLAYER_HEIGHT = 720;
constexpr float CHANGE_PLAYER_DESC_END_ROOM = 140;

void BuildChangePlayer(Node& root, OverlayCardController& c)
{
    Image& panel = Shape(root, "ChangePlayer", Palette().surface, 920, CHANGE_PLAYER_HEIGHT, Image::Shape::RoundedRectangle, 56);
    Node& node = panel.GetNode();
    node.SetAnchoredPosition({ 0, -40 });
    Text& device = Widgets::CreateText(node, "Device", "📲", 110, Palette().inkOnAccent, 160, 140);
    device.SetAlignment(engine::Alignment::MiddleCenter);
    c.textChangePlayerDesc = &Label(node, "Desc", Styles().body.size, Styles().body.color, 820, 150, 95, Styles().body.minSize);
    Image& namePill = Shape(node, "NamePill", Palette().ink, 800, 150, Image::Shape::RoundedRectangle, 75);
    c.imageChangePlayerColor = &namePill;
    // Long names shrink inside the pill's rounded ends.
    c.textChangePlayerName = &Label(namePill.GetNode(), "Name", 76, Palette().inkOnAccent, 700, 130, 0, 28);
    c.textChangePlayerName->SetWrap(false);
    c.textChangePlayerName->SetEllipsis(true);
    c.textChangePlayerDescEnd = &Label(node, "DescEnd", Styles().body.size, Styles().body.color, 820, 110, -230, Styles().body.minSize);
    // Device and NamePill have no position of their own until this call places them, so it must
    // come after both are created.
    OverlayCardLook::FitChangePlayer(node, true);
    node.SetActive(false);
}

// --- Animations ---

// The card moving from one pose to another between t0 and t1 (held at
// `from` before t0).
void Move(AnimationClip& clip, const OverlayCardLook::Pose& from, const OverlayCardLook::Pose& to, float t0, float t1, Ease ease)
{
    // Builds the keys for one property. With t0 of 0.1 and t1 of 0.4 they are a at 0, a at 0.1 and
    // b at 0.4. With t0 of 0 the middle key is dropped, as it would repeat the first at the same
    // time.
    auto keys = [&](float a, float b) {
        std::vector<AnimationClip::Key> k { { 0, a } };
        if (t0 > 0)
            k.push_back({ t0, a });
        k.push_back({ t1, b, ease });
        return k;
    };
    clip.Add(CARD, AnimationClip::Property::PositionX, keys(from.position.x, to.position.x));
    clip.Add(CARD, AnimationClip::Property::PositionY, keys(from.position.y, to.position.y));
    clip.Add(CARD, AnimationClip::Property::Scale, keys(from.scale, to.scale));
    clip.Add(CARD, AnimationClip::Property::Rotation, keys(from.rotation, to.rotation));
    // Alpha is keyed even when both poses are opaque. This brings back a card that Exit or
    // ShowChangePlayer left at alpha 0.
    clip.Add(CARD, AnimationClip::Property::Alpha, keys(from.alpha, to.alpha));
}

void Fade(AnimationClip& clip, const std::string& path, float from, float to, float t1, Ease ease = Ease::OutQuad)
{
    // The clip jumps to `from` at time 0 whatever the alpha was, so callers pass the value the
    // preceding clip ended on.
    clip.Add(path, AnimationClip::Property::Alpha, { { 0, from }, { t1, to, ease } });
}

// The parts of the front a minimised card hides, and the large description
// it shows instead.
const std::string FRONT_DETAILS[] = { "Card/Flipper/CardFront/CategoryPill", "Card/Flipper/CardFront/IconPlate",
    "Card/Flipper/CardFront/Icon", "Card/Flipper/CardFront/IconPlaceholder", "Card/Flipper/CardFront/Description",
    "Card/Flipper/CardFront/Round" };
const std::string FRONT_COMPACT = "Card/Flipper/CardFront/Compact";

// From the full front to the compact one (or back) over `t1` seconds.
void FadeFace(AnimationClip& clip, bool toCompact, float t1)
{
    // A duration of 0 sets the final alpha with one key, which avoids two different keys at time
    // 0.
    auto fade = [&](const std::string& path, float from, float to) {
        if (t1 > 0)
            Fade(clip, path, from, to, t1);
        else
            clip.Add(path, AnimationClip::Property::Alpha, { { 0, to } });
    };
    // Picture and placeholder are both faded. Which of them is seen depends on their active state,
    // which Initialize sets and these clips leave alone.
    for (const std::string& path : FRONT_DETAILS)
        fade(path, toCompact ? 1.0f : 0.0f, toCompact ? 0.0f : 1.0f);
    fade(FRONT_COMPACT, toCompact ? 0.0f : 1.0f, toCompact ? 1.0f : 0.0f);
}

// The face shown: the front until the verdict turns the card over.
void ShowFront(AnimationClip& clip, float time)
{
    // Undoes what the previous result left behind: the back turned up and one verdict pill
    // showing.
    clip.AddActive(FRONT, time, true);
    clip.AddActive(BACK, time, false);
    clip.AddActive(CORRECT_INDICATOR, time, false);
    clip.AddActive(INCORRECT_INDICATOR, time, false);
    clip.Add(FLIPPER, AnimationClip::Property::ScaleX, { { 0, 1 } });
}

AnimationClip Enter(const OverlayCardLook::Poses& at)
{
    AnimationClip clip;
    Move(clip, at.offscreen, at.center, 0, 0.35f, Ease::OutBack);
    Fade(clip, DIMMER, 0, 1, 0.25f);
    ShowFront(clip, 0);
    FadeFace(clip, false, 0);
    clip.AddActive(CHANGE_PLAYER, 0, false);
    return clip;
}

// A gentle nod that invites the touch which lays the initial card.
AnimationClip InitialEnter(const OverlayCardLook::Poses& at)
{
    AnimationClip clip;
    float s = at.center.scale;
    clip.Add(CARD, AnimationClip::Property::Scale, { { 0, s }, { 0.15f, 1.035f * s, Ease::OutQuad }, { 0.3f, s, Ease::InOutQuad } });
    return clip;
}

AnimationClip Resize(bool minimize, const OverlayCardLook::Poses& at)
{
    AnimationClip clip;
    const OverlayCardLook::Pose& from = minimize ? at.center : at.corner;
    const OverlayCardLook::Pose& to = minimize ? at.corner : at.center;
    Move(clip, from, to, 0, 0.3f, Ease::InOutCubic);
    Fade(clip, DIMMER, minimize ? 1.0f : 0.0f, minimize ? 0.0f : 1.0f, 0.3f);
    FadeFace(clip, minimize, 0.3f);
    return clip;
}

// Back to the middle (from the corner, or from the middle when the player
// had maximised the card), then the card turns over to its year and the
// verdict.
AnimationClip Result(bool correct, bool fromMaximized, const OverlayCardLook::Poses& at)
{
    AnimationClip clip;
    Move(clip, fromMaximized ? at.center : at.corner, at.center, 0, 0.2f, Ease::OutCubic);
    Fade(clip, DIMMER, fromMaximized ? 1.0f : 0.0f, 1, 0.2f);
    ShowFront(clip, 0);
    FadeFace(clip, false, fromMaximized ? 0.0f : 0.2f);
    clip.Add(FLIPPER, AnimationClip::Property::ScaleX, { { 0, 1 }, { 0.2f, 1 }, { 0.3f, 0, Ease::InQuad }, { 0.4f, 1, Ease::OutQuad } });
    clip.AddActive(FRONT, 0.3f, false);
    clip.AddActive(BACK, 0.3f, true);
    const std::string& indicator = correct ? CORRECT_INDICATOR : INCORRECT_INDICATOR;
    clip.AddActive(indicator, 0.3f, true);
    clip.Add(indicator, AnimationClip::Property::Scale, { { 0, 0.6f }, { 0.3f, 0.6f }, { 0.4f, 1, Ease::OutBack } });
    clip.AddColor(BACK_FRAME, { { 0, correct ? MatchLook().verdictCorrect : MatchLook().verdictWrong } });
    return clip;
}

// Into the timeline: small and fading towards the centre line.
AnimationClip Exit(const OverlayCardLook::Poses& at)
{
    AnimationClip clip;
    Move(clip, at.center, at.intoTimeline, 0, 0.35f, Ease::InCubic);
    Fade(clip, DIMMER, 1, 0, 0.3f);
    return clip;
}

AnimationClip ShowChangePlayer()
{
    AnimationClip clip;
    clip.AddActive(CHANGE_PLAYER, 0, true);
    Fade(clip, CHANGE_PLAYER, 0, 1, 0.2f);
    clip.Add(CHANGE_PLAYER, AnimationClip::Property::Scale, { { 0, 0.85f }, { 0.3f, 1, Ease::OutBack } });
    Fade(clip, DIMMER, 0, 1, 0.2f);
    // Hides the card at once, and nothing in HideChangePlayer shows it again; it returns with the
    // next clip that uses Move.
    clip.Add(CARD, AnimationClip::Property::Alpha, { { 0, 0 } });
    return clip;
}

AnimationClip HideChangePlayer()
{
    AnimationClip clip;
    Fade(clip, CHANGE_PLAYER, 1, 0, 0.25f, Ease::InQuad);
    clip.Add(CHANGE_PLAYER, AnimationClip::Property::Scale, { { 0, 1 }, { 0.25f, 0.92f, Ease::InQuad } });
    Fade(clip, DIMMER, 1, 0, 0.25f, Ease::InQuad);
    // Switched off just as the fade reaches 0, so the panel does not vanish early.
    clip.AddActive(CHANGE_PLAYER, 0.25f, false);
    return clip;
}

}

namespace OverlayCardLook {

void FitChangePlayer(Node& panel, bool withDescEnd)
{
    // Without the closing line the lift is 70 and the height 720 - 140 = 580. Device goes from 250
    // to 180 while the panel's top edge goes from 360 to 290, so the gap above it stays 110.
    // Below, the name pill then ends 75 above the edge, just as the closing line does in the tall
    // panel.
    float lift = withDescEnd ? 0 : CHANGE_PLAYER_DESC_END_ROOM / 2;
    panel.SetSizeDelta({ panel.GetSizeDelta().x, CHANGE_PLAYER_HEIGHT - 2 * lift });
    // These are full positions, not shifts, so repeated calls with changing texts do not add up.
    // The names must match those given in BuildChangePlayer; a child that is not found is skipped.
    const std::pair<const char*, float> places[] = { { "Device", 250 }, { "Desc", 95 }, { "NamePill", -70 } };
    for (const auto& [name, y] : places) {
        if (Node* child = panel.FindByName(name))
            child->SetAnchoredPosition({ 0, y - lift });
    }
}

void AddAnimations(engine::Animator& animator, const Poses& at)
{
    animator.AddState(OverlayCardController::TRIGGER_ENTER, Enter(at));
    animator.AddState(OverlayCardController::TRIGGER_INITIAL_ENTER, InitialEnter(at));
    animator.AddState(OverlayCardController::TRIGGER_INITIAL_EXIT, Exit(at));
    animator.AddState(OverlayCardController::TRIGGER_MINIMIZE, Resize(true, at));
    animator.AddState(OverlayCardController::TRIGGER_MAXIMIZE, Resize(false, at));
    animator.AddState(OverlayCardController::TRIGGER_SHOW_RESULT_OK, Result(true, false, at));
    animator.AddState(OverlayCardController::TRIGGER_SHOW_RESULT_ERROR, Result(false, false, at));
    animator.AddState(std::string(OverlayCardController::TRIGGER_SHOW_RESULT_OK) + OverlayCardController::MAXIMIZED_VARIANT,
        Result(true, true, at));
    animator.AddState(std::string(OverlayCardController::TRIGGER_SHOW_RESULT_ERROR) + OverlayCardController::MAXIMIZED_VARIANT,
        Result(false, true, at));
    animator.AddState(OverlayCardController::TRIGGER_EXIT, Exit(at));
    animator.AddState(OverlayCardController::TRIGGER_SHOW_CHANGE_PLAYER, ShowChangePlayer());
    animator.AddState(OverlayCardController::TRIGGER_HIDE_CHANGE_PLAYER, HideChangePlayer());
}

Poses PosesFor(engine::Vec2 canvas)
{
    Poses at;
    // Distances of the upright corner pose from the lower right edges.
    constexpr float CORNER_RIGHT = 1080 / 2 - 352 - CARD_WIDTH * 0.4f / 2;
    constexpr float CORNER_BOTTOM = 1920 / 2 - 706 - CARD_HEIGHT * 0.4f / 2;
    float halfW = canvas.x / 2, halfH = canvas.y / 2;
    if (!TimelineAxis::RunsAcross(canvas)) {
        at.corner.position = { halfW - CORNER_RIGHT - CARD_WIDTH * CORNER.scale / 2,
            -halfH + CORNER_BOTTOM + CARD_HEIGHT * CORNER.scale / 2 };
        at.offscreen.position.y = -halfH + (OFFSCREEN.position.y + 960);
        return at;
    }
    // Across: the timeline area lies under the header; the card is shown in
    // its middle, as large as it fits with a margin above and below.
    constexpr float MARGIN = 20;
    float areaMiddle = -GameScene::HEADER_HEIGHT / 2;
    float scale = std::min(1.0f, (canvas.y - GameScene::HEADER_HEIGHT - 2 * MARGIN) / CARD_HEIGHT);
    at.center = { { 0, areaMiddle }, scale, 0, 1 };
    // The lower right corner, as upright (the space above it is the
    // tutorial's while it runs).
    at.corner = { { halfW - 24 - CARD_WIDTH * ACROSS_CORNER_SCALE / 2, -halfH + 24 + CARD_HEIGHT * ACROSS_CORNER_SCALE / 2 },
        ACROSS_CORNER_SCALE, 0, 1 };
    at.offscreen = { { 0, -halfH - CARD_HEIGHT * scale / 2 - 60 }, scale, OFFSCREEN.rotation, 1 };
    at.intoTimeline = { { 0, areaMiddle }, INTO_TIMELINE.scale, 0, 0 };
    return at;
}

namespace {

engine::Rect PoseRect(const Node& overlayRoot, const Pose& pose)
{
    engine::Rect root = overlayRoot.GetWorldRect();
    float w = CARD_WIDTH * pose.scale, h = CARD_HEIGHT * pose.scale;
    float cx = root.x + root.width / 2 + pose.position.x, cy = root.y + root.height / 2 + pose.position.y;
    return { cx - w / 2, cy - h / 2, w, h };
}

}

engine::Rect CornerRect(const Node& overlayRoot) { return PoseRect(overlayRoot, PosesFor(overlayRoot.GetRectSize()).corner); }

engine::Rect CenterRect(const Node& overlayRoot) { return PoseRect(overlayRoot, PosesFor(overlayRoot.GetRectSize()).center); }

void FitToCanvas(Node& root, engine::Vec2 canvas)
{
    auto* animator = root.GetComponent<engine::Animator>();
    auto* controller = root.GetComponent<OverlayCardController>();
    Node* card = root.Find(CARD);
    if (!animator || !controller || !card)
        return;
    Poses at = PosesFor(canvas);
    AddAnimations(*animator, at);
    // The minimised card's description stays at the least readable size at
    // the corner's scale.
    if (Text* compact = controller->textCardDescriptionCompact) {
        float least = std::ceil(MatchLook().cardText.minSize / at.corner.scale);
        compact->SetFontSize(least * 1.4f);
        compact->SetBestFit(true, least);
    }
    // Shown large at less than full size (a wide window's lower canvas), the
    // card's front texts keep at least the readable size on the window.
    float readable = Theme::Current().metrics.MinReadableSize();
    const std::pair<Text*, float> front[] = { { controller->textCardDescriptionFront, MatchLook().cardText.size },
        { controller->textCardCategoryFront, 38 }, { controller->textRound, Styles().caption.size } };
    for (const auto& [text, size] : front) {
        if (!text)
            continue;
        float least = std::max(Styles().caption.minSize, std::ceil(readable / at.center.scale));
        text->SetFontSize(std::max(size, least));
        text->SetBestFit(true, least);
    }
    // A card at rest goes to its pose on the new canvas (one in motion ends
    // where its animation was headed; the next one starts from the new poses).
    if (animator->IsPlaying())
        return;
    float scale = card->GetLocalScale().x;
    const Pose& pose = scale <= 0.2f ? at.intoTimeline
        : scale < 0.6f              ? at.corner
        : std::abs(card->GetRotation()) > 1 ? at.offscreen
                                    : at.center;
    card->SetAnchoredPosition(pose.position);
    card->SetLocalScale(pose.scale);
}

OverlayCardController& Build(Node& parent, InterfaceGame* interfaceGame)
{
    Node& root = Widgets::CreateStretched(parent, ROOT_NAME);
    auto& controller = root.AddComponent<OverlayCardController>();
    controller.interfaceGame = interfaceGame;

    // The dimming area behind the card catches every touch while it is on.
    Image& dimmer = Widgets::CreateImage(root, "ImageOverlay", Palette().dimLayer);
    dimmer.GetNode().Stretch();
    dimmer.GetNode().SetAlpha(0);
    controller.imageOverlay = &dimmer;

    Node& card = root.AddChild("Card");
    card.SetSize(CARD_WIDTH, CARD_HEIGHT);
    card.SetAnchoredPosition(OFFSCREEN.position);
    card.SetRotation(OFFSCREEN.rotation);
    Node& flipper = Widgets::CreateStretched(card, "Flipper");
    Image& shadow = Shape(flipper, "Shadow", Palette().shadow, CARD_WIDTH, CARD_HEIGHT, Image::Shape::RoundedRectangle, CARD_RADIUS);
    shadow.GetNode().SetAnchoredPosition({ 0, -14 });
    BuildFront(flipper, controller);
    BuildBack(flipper, controller);
    controller.correctIndicator = &Indicator(flipper, "CorrectIndicator", MatchLook().verdictCorrect, "✅", "GameResultCorrect");
    controller.incorrectIndicator = &Indicator(flipper, "IncorrectIndicator", MatchLook().verdictWrong, "❌", "GameResultInCorrect");

    BuildChangePlayer(root, controller);

    auto& animator = root.AddComponent<engine::Animator>();
    AddAnimations(animator);
    controller.animator = &animator;
    // Each canvas its poses; the rule reaches the parts through the root.
    engine::ShapeLayout::Attach(root, [](Node& node, const engine::CanvasShape& shape) { FitToCanvas(node, shape.size); });
    return controller;
}

}
