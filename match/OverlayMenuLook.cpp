// The pause menu's scene content.
#include "match/OverlayMenuLook.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "match/OverlayLook.h"
#include "match/OverlayMenuController.h"

using engine::Image;
using engine::Node;
using engine::Text;
using namespace OverlayLook;

namespace OverlayMenuLook {

OverlayMenuController& Build(Node& parent, InterfaceGame* interfaceGame)
{
    Node& root = engine::Widgets::CreateStretched(parent, ROOT_NAME);
    auto& controller = root.AddComponent<OverlayMenuController>();
    controller.interfaceGame = interfaceGame;
    Dimmer(root);
    Image& panel = Shape(root, "Panel", PAPER, 860, 1100, Image::Shape::RoundedRectangle, 56);
    Node& p = panel.GetNode();
    p.SetAnchoredPosition({ 0, -40 });

    KeyLabel(p, "Title", "GamePaused", 66, INK, 780, 110, 420);
    KeyButton(p, "Resume", "GameResume", ACCENT, 700, 130, [&controller] { controller.OnResume(); })
        .GetNode()
        .SetAnchoredPosition({ 0, 220 });
    KeyButton(p, "NewGame", "GameNew", INK, 700, 130, [&controller] { controller.OnNewGame(); })
        .GetNode()
        .SetAnchoredPosition({ 0, 50 });
    KeyButton(p, "Quit", "GameExit", INK, 700, 130, [&controller] { controller.OnQuitGame(); })
        .GetNode()
        .SetAnchoredPosition({ 0, -120 });

    engine::Button& sound = GlyphButton(p, "Sound", "", BACKGROUND, 160, [&controller] { controller.OnClickSound(); });
    Node& s = sound.GetNode();
    s.SetAnchoredPosition({ 0, -350 });
    for (auto [name, glyph] : { std::pair { "SoundOn", "🔊" }, std::pair { "SoundOff", "🔇" } }) {
        Text& icon = Label(s, name, 80, INK, 120, 120, 0);
        icon.SetText(glyph);
        (std::string(name) == "SoundOn" ? controller.soundOn : controller.soundOff) = &icon.GetNode();
    }
    root.SetActive(false);
    return controller;
}

}
