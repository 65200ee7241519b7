// The pause menu's scene content.
#include "match/OverlayMenuLook.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "match/OverlayMenuController.h"
#include "game/HalcyraTheme.h"

using engine::Image;
using engine::Node;
using engine::Text;
using namespace ThemeWidgets;

namespace {

// The match roles of the theme.
const MatchRoles& MatchLook() { return HalcyraTheme::Current().match; }

const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }

}

namespace OverlayMenuLook {

// The button handlers hold the controller by reference. That works because it is a component of
// the root the buttons hang under. Controller fields are filled in as the matching nodes are
// created.
OverlayMenuController& Build(Node& parent, InterfaceGame* interfaceGame)
{
    Node& root = engine::Widgets::CreateStretched(parent, ROOT_NAME);
    auto& controller = root.AddComponent<OverlayMenuController>();
    controller.interfaceGame = interfaceGame;
    // Created before the panel so that it lies behind it.
    Dimmer(root);
    Image& panel = Shape(root, "Panel", Palette().surface, 860, 1100, Image::Shape::RoundedRectangle, 56);
    Node& p = panel.GetNode();
    p.SetAnchoredPosition({ 0, -40 });

    KeyLabel(p, "Title", "GamePaused", Styles().heading.size, Styles().heading.color, 780, 110, 420);
    // The three buttons stand 170 apart (220, 50, -120). At a height of 130 that leaves gaps of
    // 40.
    PillButton(p, "Resume", "GameResume", Palette().accent, 700, 130, [&controller] { controller.OnResume(); })
        .GetNode()
        .SetAnchoredPosition({ 0, 220 });
    PillButton(p, "NewGame", "GameNew", Palette().ink, 700, 130, [&controller] { controller.OnNewGame(); })
        .GetNode()
        .SetAnchoredPosition({ 0, 50 });
    PillButton(p, "Quit", "GameExit", Palette().ink, 700, 130, [&controller] { controller.OnQuitGame(); })
        .GetNode()
        .SetAnchoredPosition({ 0, -120 });

    // The button gets no glyph of its own; the two icon labels added below are its face.
    engine::Button& sound = RoundButton(p, "Sound", "", MatchLook().playfield, 160, [&controller] { controller.OnClickSound(); });
    Node& s = sound.GetNode();
    s.SetAnchoredPosition({ 0, -350 });
    // Both icons lie on the same spot, and UpdateSoundIcons shows one of them at a time. The name
    // decides which controller field receives the node, so it must match the comparison in the
    // loop.
    for (auto [name, glyph] : { std::pair { "SoundOn", "🔊" }, std::pair { "SoundOff", "🔇" } }) {
        Text& icon = Label(s, name, 80, Palette().ink, 120, 120, 0);
        icon.SetText(glyph);
        (std::string(name) == "SoundOn" ? controller.soundOn : controller.soundOff) = &icon.GetNode();
    }
    // The leave question covers the panel's buttons until it is answered.
    Image& ask = Shape(p, "Confirm", Palette().surface, 860, 1100, Image::Shape::RoundedRectangle, 56);
    // Makes the question itself take touches, so that one beside its two buttons does not reach
    // the menu's buttons underneath.
    ask.SetRaycastTarget(true);
    Node& a = ask.GetNode();
    KeyLabel(a, "Question", "GameLeaveConfirm", Styles().heading.size, Styles().heading.color, 760, 360, 240);
    PillButton(a, "Leave", "GameLeave", Palette().destructive, 700, 130, [&controller] { controller.ConfirmLeave(); })
        .GetNode()
        .SetAnchoredPosition({ 0, -60 });
    PillButton(a, "Stay", "GameStay", Palette().accent, 700, 130, [&controller] { controller.CancelLeave(); })
        .GetNode()
        .SetAnchoredPosition({ 0, -230 });
    // Stays off until Leave switches it on through controller.confirm.
    a.SetActive(false);
    controller.confirm = &a;
    // Whole on a wide window's shorter canvas.
    FitTallPanel(p, 20);

    root.SetActive(false);
    return controller;
}

}
