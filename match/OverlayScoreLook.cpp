// The score overlay's scene content.
#include "match/OverlayScoreLook.h"

#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "match/OverlayScoreController.h"
#include "match/PlayerScoreController.h"

#include <algorithm>
#include <utility>

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using namespace ThemeWidgets;

namespace {

// Builds the score overlay's nodes and sizes its panel to what it shows. Build creates the tree
// once, hands the nodes to the controller through its public pointers and leaves the overlay
// switched off. FitPanel does the sizing: it finds the children again by name, so a name changed
// in Build must change there too. It runs at the end of Build and again from the layout callback,
// which reads what is showing from the nodes' active flags. Offsets are measured from the panel's
// centre, so a new height means placing title, winner line and buttons anew.
const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }

constexpr float LINE_WIDTH = 840;
constexpr float LINE_HEIGHT = 108;
constexpr float LINE_SPACING = 14;
// Both the tallest the panel gets and the threshold for the low-canvas layout: FitPanel treats a
// canvas as short once it leaves less than this.
constexpr float PANEL_HEIGHT = 1400;
// Title above and button below the body of the panel.
constexpr float PANEL_FRAME = 460;
constexpr float WINNER_HEIGHT = 100;
constexpr float PANEL_WIDTH = 920;
constexpr float PANEL_MARGIN = 20;
constexpr float SOLO_BESIDE_WIDTH = 1400;
constexpr float SOLO_BESIDE_HEIGHT = 760;

// One player's line: colour dot, name, score, trophy.
Node& BuildLineTemplate(Node& holder)
{
    Image& background = Shape(holder, "ScoreLine", Palette().surfaceLine, LINE_WIDTH, LINE_HEIGHT,
        Image::Shape::RoundedRectangle, LINE_HEIGHT / 2);
    Node& line = background.GetNode();
    // The pointers set below lead into this line's own children;
    // PlayerScoreController::RemapReferences redirects them when the line is cloned, so a new
    // pointer needs an entry there.
    auto& controller = line.AddComponent<PlayerScoreController>();
    Image& dot = Shape(line, "Color", Palette().ink, 64, 64, Image::Shape::Circle);
    dot.GetNode().SetAnchoredPosition({ -LINE_WIDTH / 2 + 60, 0 });
    controller.imagePlayer = &dot;
    Text& name = Label(line, "Name", 48, Palette().ink, 460, 90, 0, 22);
    // Centred at -70 and 460 wide, the name runs from -300 to 160: clear of the dot, which ends at
    // -328, and of the score, which starts at 175.
    name.GetNode().SetAnchoredPosition({ -70, 0 });
    name.SetAlignment(engine::Alignment::MiddleLeft);
    name.SetWrap(false);
    name.SetEllipsis(true);
    controller.textName = &name;
    Text& score = Label(line, "Score", 58, Palette().ink, 130, 90, 0, 24);
    score.GetNode().SetAnchoredPosition({ 240, 0 });
    score.SetAlignment(engine::Alignment::MiddleRight);
    controller.textScore = &score;
    Text& trophy = Label(line, "Trophy", 64, Palette().inkOnAccent, 96, 96, 0);
    trophy.SetText("🏆");
    trophy.GetNode().SetAnchoredPosition({ LINE_WIDTH / 2 - 70, 0 });
    controller.trophy = &trophy.GetNode();
    trophy.GetNode().SetActive(false);
    return line;
}

}

namespace OverlayScoreLook {

OverlayScoreController& Build(Node& parent)
{
    Node& root = engine::Widgets::CreateStretched(parent, ROOT_NAME);
    auto& controller = root.AddComponent<OverlayScoreController>();
    // Made before the panel, so it is drawn beneath it.
    controller.dimmer = &Dimmer(root);
    Image& panel = Shape(root, "Panel", Palette().surface, PANEL_WIDTH, PANEL_HEIGHT, Image::Shape::RoundedRectangle, 56);
    Node& p = panel.GetNode();
    p.SetAnchoredPosition({ 0, -40 });

    Text& current = KeyLabel(p, "TitleCurrentPoints", "GameScore", Styles().heading.size, Styles().heading.color, 820, 110, 600);
    Text& final = KeyLabel(p, "TitleFinalPoints", "FinalGameScore", Styles().heading.size, Styles().heading.color, 820, 110, 600);
    controller.titleCurrentPoints = &current.GetNode();
    controller.titleFinalPoints = &final.GetNode();
    current.GetNode().SetActive(false);
    final.GetNode().SetActive(false);

    // Multiplayer: the lines, top down in roster order.
    Node& multi = engine::Widgets::CreateNode(p, "PanelMultiplayer", LINE_WIDTH, 1000);
    multi.SetAnchoredPosition({ 0, 20 });
    controller.panelMultiplayer = &multi;
    Node& lines = engine::Widgets::CreateStretched(multi, "Lines");
    auto& group = lines.AddComponent<engine::VerticalLayoutGroup>();
    group.SetSpacing(LINE_SPACING);
    group.SetChildAlignment(engine::Alignment::MiddleCenter);
    controller.lineContainer = &lines;
    // The template sits under its own inactive holder, outside "Lines", so it is neither laid out
    // with the player lines nor counted by the callback below.
    Node& templates = p.AddChild("Templates");
    templates.SetActive(false);
    controller.lineTemplate = &BuildLineTemplate(templates);

    // Solo: this match's score and the best one.
    Node& solo = engine::Widgets::CreateNode(p, "PanelSinglePlayer", LINE_WIDTH, 1000);
    solo.SetAnchoredPosition({ 0, 20 });
    controller.panelSinglePlayer = &solo;
    controller.textSinglePlayerCurrentTitle = &KeyLabel(solo, "CurrentTitle", "GameCurrentScore", 56, Palette().inkQuiet, 800, 90, 400);
    controller.textSinglePlayerCurrentScore = &Label(solo, "CurrentScore", 200, Palette().ink, 800, 240, 220, 60);
    KeyLabel(solo, "MaxTitle", "GameHiScore", 56, Palette().inkQuiet, 800, 90, -20);
    controller.textSinglePlayerMaxScore = &Label(solo, "MaxScore", 150, Palette().accent, 800, 200, -180, 50);
    solo.SetActive(false);

    // The height of 0 is only a start; FitPanel puts the line above the buttons.
    Text& winner = Label(p, "Winner", Styles().heading.size, Palette().ink, 820, 90, 0, Styles().heading.minSize);
    winner.SetWrap(false);
    winner.GetNode().SetActive(false);
    controller.textWinner = &winner;

    engine::Button& ok = engine::Widgets::CreateButton(p, "Ok", "OK", [&controller] { controller.OnOk(); }, 440, 130);
    ok.GetNode().SetAnchoredPosition({ 0, -590 });
    if (auto* image = ok.GetNode().GetComponent<Image>()) {
        image->SetColor(Palette().accent);
        image->SetShape(Image::Shape::RoundedRectangle, 65);
    }
    // The final table can be shared as a picture; shown only then.
    engine::Button& share = PillButton(p, "Share", "ShareResultButton", Palette().secondary, 400, 130,
                                       [&controller] { controller.OnShare(); });
    // Switched off before FitPanel runs, because FitPanel reads this flag to decide whether OK
    // stands alone in the middle.
    share.GetNode().SetActive(false);
    controller.buttonShare = &share.GetNode();
    // Has to follow the creation of the children, since FitPanel skips a name it does not find.
    FitPanel(p, 0);
    // Fitted again for a canvas of another height, with what it shows now.
    engine::ShapeLayout::Attach(p, [](Node& node, const engine::CanvasShape& shape) {
        Node* multi = node.FindByName("PanelMultiplayer");
        Node* lines = multi ? multi->FindByName("Lines") : nullptr;
        int count = 0;
        // The count stays 0 while the multiplayer panel is off, which makes FitPanel choose the
        // solo layout.
        if (multi && multi->IsActiveSelf() && lines)
            for (int i = 0; i < lines->GetChildCount(); ++i)
                count += lines->GetChild(i).IsActiveSelf() ? 1 : 0;
        Node* winner = node.FindByName("Winner");
        FitPanel(node, count, winner && winner->IsActiveSelf(), shape.Height());
    });
    root.SetActive(false);
    return controller;
}

// Sizes and places come from the constants and arguments, not from the previous fit, so repeated
// calls do not add up. Show or hide Share before calling: its state is read here, while the winner
// line is passed in.
void FitPanel(Node& panel, int numLines, bool winnerLine, float canvasHeight)
{
    if (canvasHeight <= 0)
        canvasHeight = Node::GetCanvasSize().y;
    // A canvas lower than the tall panel (a wide window) takes a shorter one.
    float most = std::min(PANEL_HEIGHT, canvasHeight - 2 * PANEL_MARGIN);
    // Without player lines the winner line gets no room, even when asked for.
    float extraWinner = winnerLine && numLines > 0 ? WINNER_HEIGHT : 0;
    float height = most;
    float linesScale = 1;
    if (numLines > 0) {
        float lines = float(numLines) * LINE_HEIGHT + float(numLines - 1) * LINE_SPACING;
        // Three lines need 3 * 108 + 2 * 14 = 352, so the panel is 812 high. The winner's 100 is
        // held back from the limit here and added later, so the sum stays within the limit.
        height = std::min(most - extraWinner, lines + PANEL_FRAME);
        // Lines that do not fit shrink together (they take no touches).
        float room = most - extraWinner - PANEL_FRAME;
        // On the tall panel without a winner line the room is 1400 - 460 = 940: seven lines (840)
        // fit, eight (962) are scaled to about 0.98.
        if (lines > room && lines > 0)
            linesScale = room / lines;
    }
    // Written even when the scale is 1, which undoes the shrinking of an earlier fit.
    if (Node* lines = panel.FindByName("PanelMultiplayer"))
        lines->SetLocalScale(linesScale);
    // Solo on a short panel: this match's score and the best side by side.
    bool beside = numLines == 0 && most < PANEL_HEIGHT;
    // A canvas 1080 high allows 1040, so the solo panel becomes 1400 wide and 760 high.
    if (beside)
        height = std::min(most, SOLO_BESIDE_HEIGHT);
    panel.SetSizeDelta({ beside ? SOLO_BESIDE_WIDTH : PANEL_WIDTH, panel.GetSizeDelta().y });
    if (Node* solo = panel.FindByName("PanelSinglePlayer")) {
        const struct {
            const char* name;
            engine::Vec2 below, beside;
        } places[] = { { "CurrentTitle", { 0, 400 }, { -330, 130 } }, { "CurrentScore", { 0, 220 }, { -330, -50 } },
            { "MaxTitle", { 0, -20 }, { 330, 130 } }, { "MaxScore", { 0, -180 }, { 330, -50 } } };
        // Both arrangements are written out in full, so the scores return to their stacked places
        // when the canvas grows tall again.
        for (const auto& place : places)
            if (Node* child = solo->FindByName(place.name))
                child->SetAnchoredPosition(beside ? place.beside : place.below);
    }
    float extra = extraWinner;
    // The winner line goes between the lines and the button; the lines move
    // up by half of it so they keep their distance to the title.
    height += extra;
    if (Node* lines = panel.FindByName("PanelMultiplayer"))
        lines->SetAnchoredPosition({ 0, 20 + extra / 2 });
    // The line's lower edge is 217 above the panel's bottom and the buttons' upper edge 175, which
    // leaves 42 between them.
    if (Node* winner = panel.FindByName("Winner"))
        winner->SetAnchoredPosition({ 0, -height / 2 + 262 });
    panel.SetSizeDelta({ panel.GetSizeDelta().x, height });
    const std::pair<const char*, float> fromTop[] = { { "TitleCurrentPoints", 100 }, { "TitleFinalPoints", 100 } };
    for (const auto& [name, offset] : fromTop) {
        if (Node* child = panel.FindByName(name))
            child->SetAnchoredPosition({ 0, height / 2 - offset });
    }
    // OK alone in the middle, or beside Share on the final table.
    Node* share = panel.FindByName("Share");
    bool sharing = share && share->IsActiveSelf();
    if (Node* ok = panel.FindByName("Ok")) {
        // Two buttons 400 wide, centred at -220 and 220, leave a gap of 40 and stay inside the 920
        // wide panel.
        ok->SetSizeDelta({ sharing ? 400.0f : 440.0f, ok->GetSizeDelta().y });
        ok->SetAnchoredPosition({ sharing ? -220.0f : 0.0f, -height / 2 + 110 });
    }
    if (share)
        share->SetAnchoredPosition({ 220, -height / 2 + 110 });
    // Centred on a short canvas, a little low on a tall one.
    panel.SetAnchoredPosition({ 0, most < PANEL_HEIGHT ? 0.0f : -40.0f });
}

}
