// The match screen's scene content and its registration.
#include "match/GameScene.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "game/Scenes.h"
#include "match/InterfaceGame.h"
#include "match/MatchOverBar.h"
#include "match/SlotManager.h"
#include "match/OverlayCardController.h"
#include "match/OverlayCardLook.h"
#include "match/OverlayMenuController.h"
#include "match/OverlayMenuLook.h"
#include "match/OverlayScoreController.h"
#include "match/OverlayScoreLook.h"
#include "match/RightGapMark.h"
#include "match/TimelineLook.h"
#include "game/HalcyraTheme.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using namespace ThemeWidgets;

namespace {

// The match roles of the theme.
const MatchRoles& MatchLook() { return HalcyraTheme::Current().match; }

// Asked afresh on each call, so a build takes its colours from whichever theme is current at that
// moment.
const ThemePalette& Palette() { return Theme::Current().palette; }

// The static local is made on first use, so a builder can be set from start-up code whatever order
// that runs in. Until then the function is empty, which Build tests for.
GameScene::TutorialOverlayBuilder& TutorialBuilder()
{
    static GameScene::TutorialOverlayBuilder builder;
    return builder;
}

// The header: a bar in the colour of whoever plays, the name on it, and
// the score and menu buttons.
void BuildHeader(Node& canvas, InterfaceGame& game, InterfaceGame::SceneParts& parts)
{
    Image& bar = engine::Widgets::CreateImage(canvas, GameScene::HEADER_NAME, Palette().idle);
    Node& header = bar.GetNode();
    // Both anchors lie on the parent's top edge and the pivot on the bar's own, so a width delta
    // of 0 means full width and the bar hangs 170 units down from the top.
    header.SetAnchors({ 0, 1 }, { 1, 1 });
    header.SetPivot({ 0.5f, 1 });
    header.SetSizeDelta({ 0, GameScene::HEADER_HEIGHT });
    header.SetAnchoredPosition({ 0, 0 });
    parts.headerPlayerColor = &bar;

    Text& name = Label(header, "PlayerName", 60, Palette().inkOnAccent, 700, 120, 0, 26);
    name.GetNode().SetAnchors({ 0, 0.5f }, { 0, 0.5f });
    name.GetNode().SetPivot({ 0, 0.5f });
    name.GetNode().SetAnchoredPosition({ 44, 0 });
    name.SetAlignment(engine::Alignment::MiddleLeft);
    // A long name stays on one line and is cut with an ellipsis instead of growing out of the
    // bar's height.
    name.SetWrap(false);
    name.SetEllipsis(true);
    parts.headerPlayerName = &name;

    // A whole touch target each.
    const float button = Theme::Current().metrics.touchTarget;
    engine::Button& scores = RoundButton(header, "ScoreButton", "🏆", Palette().glyphPlate, button, [&game] { game.OnViewScores(); });
    scores.GetNode().SetAnchors({ 1, 0.5f }, { 1, 0.5f });
    // Offsets run leftwards from the header's right edge: -210 here and -78 for the menu button
    // set the two 132 units apart.
    scores.GetNode().SetAnchoredPosition({ -210, 0 });
    // Handed over because InterfaceGame::HideScoreButton switches this node off; the menu button
    // has no such use and stays out of the parts.
    parts.scoreButton = &scores.GetNode();
    engine::Button& menu = RoundButton(header, "MenuButton", "⏸️", Palette().glyphPlate, button, [&game] { game.OnMenu(); });
    menu.GetNode().SetAnchors({ 1, 0.5f }, { 1, 0.5f });
    menu.GetNode().SetAnchoredPosition({ -78, 0 });
}

}

namespace GameScene {

void Register()
{
    engine::SceneManager::Register(Scenes::GAME, &GameScene::Build);
}

// Replaces any earlier builder and counts only for scenes built afterwards, since Build consults
// it once per scene.
void SetTutorialOverlayBuilder(TutorialOverlayBuilder builder)
{
    TutorialBuilder() = std::move(builder);
}

// The order of the calls is the stacking order: a later child of the canvas lies over the earlier
// ones. Moving a block therefore changes what covers what, not just the layout.
void Build(Node& sceneRoot)
{
    Node& canvas = engine::Widgets::CreateCanvas(sceneRoot, CANVAS_NAME);
    canvas.AddComponent<Image>(MatchLook().playfield).SetRaycastTarget(false);
    // Added before the pieces because their builders and button callbacks take its address; it
    // learns of the pieces only through SetSceneParts at the end.
    auto& game = canvas.AddComponent<InterfaceGame>();
    InterfaceGame::SceneParts parts;

    // The timeline fills the screen below the header.
    Node& area = engine::Widgets::CreateStretched(canvas, TIMELINE_AREA_NAME);
    // Shrinking a stretched area by 170 leaves 85 free above and below; moving it down by 85 puts
    // the whole 170 at the top, under the header.
    area.SetSizeDelta({ 0, -HEADER_HEIGHT });
    area.SetAnchoredPosition({ 0, -HEADER_HEIGHT / 2 });
    TimelineParts timeline = TimelineLook::Build(area, &game);
    parts.slotContainer = timeline.slotContainer;
    parts.scrollController = timeline.scrollController;
    parts.slotManager = timeline.slotManager;
    parts.rtViewport = timeline.viewport;
    parts.infoOld = timeline.infoOld;
    parts.infoNew = timeline.infoNew;

    MatchOverBar::Handlers ways;
    // The menu is built below; the bar's buttons reach it once the screen runs.
    ways.newGame = [&game] { game.GetOverlayMenuController()->OnNewGame(); };
    ways.startScreen = [&game] { game.GetOverlayMenuController()->OnQuitGame(); };
    ways.showMiss = [&game](size_t miss) { game.ShowMissPlace(miss); };
    parts.matchOverBar = &MatchOverBar::Build(canvas, std::move(ways));
    parts.reviewMark = &RightGapMark::Build(timeline.slotManager->GetNode(), -1);
    parts.reviewMark->SetStays(true);
    parts.timelineMark = &RightGapMark::Build(timeline.slotManager->GetNode(), -1);
    // Two marks now hang under the slot manager's node, so this one gets its own name to tell them
    // apart. The review uses the other.
    parts.timelineMark->GetNode().SetName("TimelineGapMark");

    parts.overlayCardController = &OverlayCardLook::Build(canvas, &game);
    // This mark is a child of the card overlay, so it disappears with it when HideCardOverlay
    // switches that node off.
    parts.rightGapMark = &RightGapMark::Build(parts.overlayCardController->GetNode());
    // Over the card's dimming, so scores and menu are always at hand.
    BuildHeader(canvas, game, parts);

    Node& tutorialLayer = engine::Widgets::CreateStretched(canvas, TUTORIAL_LAYER_NAME);
    // Calling an empty std::function would throw, hence the test; without a builder the layer
    // simply stays empty.
    if (TutorialBuilder())
        parts.overlayTutorialController = TutorialBuilder()(tutorialLayer, game);

    parts.overlayScoreController = &OverlayScoreLook::Build(canvas);
    parts.overlayMenuController = &OverlayMenuLook::Build(canvas, &game);
    // Must follow every builder: the parts are copied, checked for completeness and bound to the
    // game's helpers here, so a pointer filled in later would not reach them.
    game.SetSceneParts(parts);
    game.SetMainCanvas(&canvas);
}

}
