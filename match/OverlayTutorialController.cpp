// The tutorial overlay: its two panels, what their buttons lead to, and
// their look.
#include "match/OverlayTutorialController.h"

#include "engine/anim/Animator.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "framework/util/VestrelColorTools.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "match/GameScene.h"
#include "match/InterfaceGame.h"
#include "match/TimelineAxis.h"
#include "match/Tutorial.h"
#include "model/MatchConfig.h"

#include <algorithm>

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using namespace ThemeWidgets;

namespace {

// Builds the tutorial overlay and runs its two panels: one for the current step, one for the end.
// ShowStep fills and shows the step panel, and OnTutorialFinish swaps it for the finish panel,
// whose buttons either load the match again or go on to a screen chosen by the tutorial mode.
// Build creates both panels switched off under a root that stays on, so showing the overlay means
// switching panels. The animation state added while building is the one ShowStep triggers.
const ThemePalette& Palette() { return Theme::Current().palette; }

}

std::string OverlayTutorialController::StepKey(const std::string& idText, bool across)
{
    std::string turned = idText + "Across";
    return across && !TextProvider::GetText(turned).empty() ? turned : idText;
}

void OverlayTutorialController::RefreshStepText()
{
    if (!stepId.empty() && textStep)
        textStep->SetText(TextProvider::GetText(StepKey(stepId, TimelineAxis::RunsAcross(Node::GetCanvasSize()))));
}

void OverlayTutorialController::ShowStep(bool show, const std::string& idText, int index)
{
    if (!idText.empty()) {
        stepId = idText;
        RefreshStepText();
    }
    if (index >= 0 && textStepIndex)
        textStepIndex->SetText(std::to_string(index + 1) + "/" + std::to_string(Tutorial::NUM_STEPS));
    if (panelSteps)
        panelSteps->SetActive(show);
    if (show && index >= 0 && animatorSteps)
        animatorSteps->SetTrigger(TRIGGER_STEP_SHOWN);
}

void OverlayTutorialController::OnTutorialFinish()
{
    ShowStep(false, "", -1);
    if (panelFinish)
        panelFinish->SetActive(true);
}

void OverlayTutorialController::OnClickFinishTutorial()
{
    // The tutorial mode stays, so the new match is the tutorial again.
    VestrelApp::LoadAppScene(Scenes::GAME);
}

void OverlayTutorialController::OnClickFinishPlay()
{
    HalcyraApp* app = HalcyraApp::Instance();
    if (!app)
        return;
    // Read before the reset on the next line, since the switch below still needs to know which
    // tutorial this was.
    HalcyraApp::TutorialType mode = app->GetTutorialMode();
    // Cleared before a scene is loaded, so that the next match is not a tutorial again.
    app->SetTutorialMode(HalcyraApp::TutorialType::None);
    MatchConfig* config = app->GetMatchConfig();
    switch (mode) {
    case HalcyraApp::TutorialType::Tutorial:
        // Started from the start screen's tutorial button: back there, the
        // game mode as it was.
        VestrelApp::LoadAppScene(Scenes::START);
        break;
    case HalcyraApp::TutorialType::Multiplayer:
        // The players screen follows a multiplayer game, so the mode is set first. Without a
        // config the scene is still loaded.
        if (config)
            config->SetMultiplayerMode();
        VestrelApp::LoadAppScene(Scenes::PLAYERS);
        break;
    case HalcyraApp::TutorialType::SinglePlayer:
        if (config)
            config->SetSinglePlayerMode();
        VestrelApp::LoadAppScene(Scenes::CATEGORIES);
        break;
    case HalcyraApp::TutorialType::None:
        VestrelApp::AddLineToLog("[OverlayTutorialController] Play pressed outside a tutorial: staying");
        break;
    }
}

void OverlayTutorialController::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(panelFinish);
    map.Remap(panelSteps);
    map.Remap(textStep);
    map.Remap(textStepIndex);
    map.Remap(animatorSteps);
}

// --- Look ---

namespace {


// The step panel hangs from the header, its rim tucked under the header's
// lower edge, and ends above the large card, so neither the card nor the
// gaps of the timeline are hidden under it.
constexpr float STEP_TUCK = 14;
constexpr float STEP_WIDTH = 1020;
constexpr float STEP_HEIGHT = 280;
constexpr float STEP_BORDER = 7;
constexpr float STEP_RADIUS = 40;
constexpr float COUNTER_WIDTH = 164;
constexpr float COUNTER_HEIGHT = 104;
constexpr float STEP_TEXT_LEFT = 30 + COUNTER_WIDTH + 30;
// Across: the step panel in the header, this far from its top and left
// edges, clear of the menu button at its right end.
constexpr float ACROSS_STEP_TOP = 6;
constexpr float ACROSS_STEP_LEFT = 20;
constexpr float ACROSS_STEP_RIGHT = 180;
constexpr float ACROSS_STEP_WIDTH = 1700;

constexpr float FINISH_WIDTH = 900;
constexpr float FINISH_HEIGHT = 1000;
constexpr float FINISH_RADIUS = 56;
constexpr float FINISH_BUTTON_WIDTH = 760;
constexpr float FINISH_BUTTON_HEIGHT = 150;

Color TutorialColor()
{
    return Palette().accent;
}

// An orange-rimmed paper panel: the rim, a soft shadow under it and the
// paper inside; returns the paper.
Node& RimmedPanel(Node& parent, const std::string& name, float width, float height, float radius, Node*& outer)
{
    Image& rim = Shape(parent, name, TutorialColor(), width, height, Image::Shape::RoundedRectangle, radius);
    // Handed out because the caller places and switches the whole panel by its rim, while the
    // content goes on the returned paper.
    outer = &rim.GetNode();
    Image& shadow = Shape(rim.GetNode(), "Shadow", Palette().shadowSoft, width, height, Image::Shape::RoundedRectangle, radius);
    shadow.GetNode().SetAnchoredPosition({ 0, -10 });
    // Drawn first, so under the rim.
    shadow.GetNode().SetSiblingIndex(0);
    // The paper is 7 smaller on each side and in its radius, so the rim keeps an even width round
    // the corners: 1020 by 280 with radius 40 gives 1006 by 266 with radius 33. The finish panel
    // uses the same rim.
    Image& paper = Shape(rim.GetNode(), "Paper", Palette().surface, width - 2 * STEP_BORDER, height - 2 * STEP_BORDER,
        Image::Shape::RoundedRectangle, radius - STEP_BORDER);
    return paper.GetNode();
}

// The step panel for the canvas: upright, as wide as the window under the
// header's middle; across a wide window the card shown large leaves no room
// beside it, so the panel takes the header's place (over its title, left of
// the menu button), a wide strip of a few lines.
void PlaceSteps(Node& panel, const engine::CanvasShape& shape)
{
    bool across = TimelineAxis::RunsAcross(shape.size);
    float width = STEP_WIDTH, height = STEP_HEIGHT;
    if (across) {
        width = std::min(ACROSS_STEP_WIDTH, shape.Width() - ACROSS_STEP_LEFT - ACROSS_STEP_RIGHT);
        height = GameScene::HEADER_HEIGHT - 2 * ACROSS_STEP_TOP;
    }
    engine::Vec2 anchor = across ? engine::Vec2 { 0, 1 } : engine::Vec2 { 0.5f, 1 };
    panel.SetAnchors(anchor, anchor);
    panel.SetPivot(anchor);
    panel.SetAnchoredPosition(across ? engine::Vec2 { ACROSS_STEP_LEFT, -ACROSS_STEP_TOP }
                                     : engine::Vec2 { 0, -(GameScene::HEADER_HEIGHT - STEP_TUCK) });
    panel.SetSizeDelta({ width, height });
    if (Node* shadow = panel.FindByName("Shadow"))
        shadow->SetSizeDelta({ width, height });
    if (Node* paper = panel.FindByName("Paper"))
        paper->SetSizeDelta({ width - 2 * STEP_BORDER, height - 2 * STEP_BORDER });
    if (Node* text = panel.FindByName("StepText"))
        text->SetSizeDelta({ width - 2 * STEP_BORDER - STEP_TEXT_LEFT - 34, height - 2 * STEP_BORDER - (across ? 16 : 36) });
}

void BuildSteps(Node& root, OverlayTutorialController& controller)
{
    Node* panel = nullptr;
    Node& paper = RimmedPanel(root, "PanelSteps", STEP_WIDTH, STEP_HEIGHT, STEP_RADIUS, panel);
    controller.panelSteps = panel;

    // "3/9" in a pill of the tutorial colour on the left.
    Image& counter = Shape(paper, "Counter", TutorialColor(), COUNTER_WIDTH, COUNTER_HEIGHT, Image::Shape::RoundedRectangle,
        COUNTER_HEIGHT / 2);
    counter.GetNode().SetAnchors({ 0, 0.5f }, { 0, 0.5f });
    counter.GetNode().SetPivot({ 0, 0.5f });
    counter.GetNode().SetAnchoredPosition({ 30, 0 });
    Text& index = Label(counter.GetNode(), "StepIndex", 52, Contrast::InkOn(TutorialColor()),
        COUNTER_WIDTH - 24, COUNTER_HEIGHT - 12, 0, 24);
    index.SetWrap(false);
    controller.textStepIndex = &index;

    // The step's text fills the rest; long French lines shrink to fit.
    float textLeft = STEP_TEXT_LEFT;
    float textWidth = STEP_WIDTH - 2 * STEP_BORDER - textLeft - 34;
    Text& text = Label(paper, "StepText", 44, Palette().ink, textWidth, STEP_HEIGHT - 2 * STEP_BORDER - 36, 0, 24);
    text.GetNode().SetAnchors({ 0, 0.5f }, { 0, 0.5f });
    text.GetNode().SetPivot({ 0, 0.5f });
    text.GetNode().SetAnchoredPosition({ textLeft, 0 });
    text.SetAlignment(engine::Alignment::MiddleLeft);
    controller.textStep = &text;

    // A new step comes in with a small pop of the panel and its counter.
    engine::AnimationClip pop;
    pop.Add("", engine::AnimationClip::Property::Scale, { { 0, 0.96f }, { 0.22f, 1, engine::Ease::OutBack } });
    pop.Add("", engine::AnimationClip::Property::Alpha, { { 0, 0.3f }, { 0.15f, 1, engine::Ease::OutQuad } });
    pop.Add("Paper/Counter", engine::AnimationClip::Property::Scale, { { 0, 0.75f }, { 0.3f, 1, engine::Ease::OutBack } });
    auto& animator = panel->AddComponent<engine::Animator>();
    animator.AddState(OverlayTutorialController::TRIGGER_STEP_SHOWN, pop);
    controller.animatorSteps = &animator;
    // Placed for each canvas; the text follows the timeline's direction.
    engine::ShapeLayout::Attach(*panel, [](Node& node, const engine::CanvasShape& shape) {
        PlaceSteps(node, shape);
        if (Node* overlay = node.GetParent())
            if (auto* tutorial = overlay->GetComponent<OverlayTutorialController>())
                tutorial->RefreshStepText();
    });

    panel->SetActive(false);
}

void BuildFinish(Node& root, OverlayTutorialController& controller)
{
    Node& finish = engine::Widgets::CreateStretched(root, "PanelFinish");
    controller.panelFinish = &finish;
    // Nothing behind the panel can be pressed any more.
    Dimmer(finish);

    Node* panel = nullptr;
    Node& paper = RimmedPanel(finish, "Panel", FINISH_WIDTH, FINISH_HEIGHT, FINISH_RADIUS, panel);
    panel->SetAnchoredPosition({ 0, -40 });

    Image& badge = Shape(paper, "Badge", TutorialColor(), 190, 190, Image::Shape::Circle);
    badge.GetNode().SetAnchoredPosition({ 0, FINISH_HEIGHT / 2 - 150 });
    Text& glyph = Label(badge.GetNode(), "Glyph", 100, Palette().inkOnAccent, 170, 170, 0);
    glyph.SetText("🎓");

    KeyLabel(paper, "Message", "TutorialFinished", 56, Palette().ink, FINISH_WIDTH - 120, 290, 70);

    engine::Button& play = PillButton(paper, "Play", "TutorialPlay", TutorialColor(), FINISH_BUTTON_WIDTH,
        FINISH_BUTTON_HEIGHT, [&controller] { controller.OnClickFinishPlay(); });
    play.GetNode().SetAnchoredPosition({ 0, -FINISH_HEIGHT / 2 + 330 });
    engine::Button& repeat = PillButton(paper, "Repeat", "TutorialRepeat", Palette().ink, FINISH_BUTTON_WIDTH, FINISH_BUTTON_HEIGHT,
        [&controller] { controller.OnClickFinishTutorial(); });
    repeat.GetNode().SetAnchoredPosition({ 0, -FINISH_HEIGHT / 2 + 135 });
    // Whole, clear of the edges, on a wide window's lower canvas.
    FitTallPanel(*panel, 20);

    finish.SetActive(false);
}

}

OverlayTutorialController& OverlayTutorialController::Build(Node& layer)
{
    Node& root = engine::Widgets::CreateStretched(layer, ROOT_NAME);
    auto& controller = root.AddComponent<OverlayTutorialController>();
    BuildSteps(root, controller);
    // Built after the steps, so the finish panel and its dimmer lie over the step panel.
    BuildFinish(root, controller);
    return controller;
}
