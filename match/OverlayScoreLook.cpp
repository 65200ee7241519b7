// The score overlay's scene content.
#include "match/OverlayScoreLook.h"

#include "engine/layout/BoxLayoutGroup.h"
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

const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }

constexpr float LINE_WIDTH = 840;
constexpr float LINE_HEIGHT = 108;
constexpr float LINE_SPACING = 14;
constexpr float PANEL_HEIGHT = 1400;
// Title above and button below the body of the panel.
constexpr float PANEL_FRAME = 460;
constexpr float WINNER_HEIGHT = 100;

// One player's line: colour dot, name, score, trophy.
Node& BuildLineTemplate(Node& holder)
{
    Image& background = Shape(holder, "ScoreLine", Palette().surfaceLine, LINE_WIDTH, LINE_HEIGHT,
        Image::Shape::RoundedRectangle, LINE_HEIGHT / 2);
    Node& line = background.GetNode();
    auto& controller = line.AddComponent<PlayerScoreController>();
    Image& dot = Shape(line, "Color", Palette().ink, 64, 64, Image::Shape::Circle);
    dot.GetNode().SetAnchoredPosition({ -LINE_WIDTH / 2 + 60, 0 });
    controller.imagePlayer = &dot;
    Text& name = Label(line, "Name", 48, Palette().ink, 460, 90, 0, 22);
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
    controller.dimmer = &Dimmer(root);
    Image& panel = Shape(root, "Panel", Palette().surface, 920, PANEL_HEIGHT, Image::Shape::RoundedRectangle, 56);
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
    share.GetNode().SetActive(false);
    controller.buttonShare = &share.GetNode();
    FitPanel(p, 0);
    root.SetActive(false);
    return controller;
}

void FitPanel(Node& panel, int numLines, bool winnerLine)
{
    float height = PANEL_HEIGHT;
    if (numLines > 0) {
        float lines = float(numLines) * LINE_HEIGHT + float(numLines - 1) * LINE_SPACING;
        height = std::min(PANEL_HEIGHT, lines + PANEL_FRAME);
    }
    // The winner line goes between the lines and the button; the lines move
    // up by half of it so they keep their distance to the title.
    float extra = winnerLine && numLines > 0 ? WINNER_HEIGHT : 0;
    height += extra;
    if (Node* lines = panel.FindByName("PanelMultiplayer"))
        lines->SetAnchoredPosition({ 0, 20 + extra / 2 });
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
        ok->SetSizeDelta({ sharing ? 400.0f : 440.0f, ok->GetSizeDelta().y });
        ok->SetAnchoredPosition({ sharing ? -220.0f : 0.0f, -height / 2 + 110 });
    }
    if (share)
        share->SetAnchoredPosition({ 220, -height / 2 + 110 });
}

}
