// The gallery's colour chooser section; see ColourChooserGallerySection.h.
#include "framework/ui/ColourChooserGallerySection.h"

#include "engine/gallery/Gallery.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/OverlayChooseColour.h"
#include "framework/ui/OverlayChooseColourLook.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "framework/util/VestrelColorTools.h"

#include <memory>
#include <optional>
#include <string>

namespace {

// The canvas the section lies on: the chooser covers all of it, not the
// scrolling list.
engine::Node& CanvasOf(engine::Node& node)
{
    // Begins with the node itself, so a section that carries the canvas is its own answer. With no
    // canvas on the way up, the topmost node is returned.
    engine::Node* at = &node;
    while (at->GetParent() && !at->GetComponent<engine::Canvas>())
        at = at->GetParent();
    return *at;
}

void Open(engine::Node& section, const std::vector<engine::Color>& colours, bool allowCustom, int initialIndex)
{
    engine::Node& canvas = CanvasOf(section);
    // An active chooser on this canvas blocks a second one; a hidden or destroyed one does not
    // count.
    if (engine::Node* open = canvas.FindByName(OverlayChooseColourLook::ROOT_NAME))
        if (open->IsActiveSelf() && !open->IsDestroyed())
            return;
    // The dimmer is looked up by name and reused, so repeated openings do not stack several on the
    // canvas.
    engine::Node* background = canvas.FindByName("ColourChooserBackground");
    if (!background) {
        background = &ThemeWidgets::Dimmer(canvas).GetNode();
        background->SetName("ColourChooserBackground");
        background->SetActive(false);
    }
    // Moved to the end before Build adds the chooser, which so lands above the dimmer.
    background->SetAsLastSibling();
    OverlayChooseColour& chooser = OverlayChooseColourLook::Build(canvas);
    engine::Text* answer = section.Find("Answer") ? section.Find("Answer")->GetComponent<engine::Text>() : nullptr;
    // Exclusion goes by colour, not by index. A list of four gives entry 2 alone; index 5 is
    // skipped.
    std::vector<engine::Color> excluded;
    for (int i : { 2, 5 })
        if (i < int(colours.size()))
            excluded.push_back(colours[i]);
    // An index outside the list, such as the -1 of the "CustomFirst" button, starts on black. The
    // custom tab then opens first, provided the list holds no black.
    engine::Color initial = initialIndex >= 0 && initialIndex < int(colours.size()) ? colours[initialIndex]
                                                                                     : engine::Color::Black();
    // Takes the pointer by value, because the chooser keeps the callbacks after Open has returned.
    auto show = [answer](const std::string& line) {
        if (answer)
            answer->SetText(line);
    };
    chooser.ShowColorChooser(allowCustom, colours, &Theme::Current().text.heading, TextProvider::GetText("PlayerColor"),
        initial, [show](const engine::Color& c) { show("OK: #" + VestrelColorTools::ColorToString(c)); }, excluded,
        background, [show](const engine::Color& c) { show("Picked: #" + VestrelColorTools::ColorToString(c)); });
}

}

void ColourChooserGallerySection::Register(std::vector<engine::Color> colours)
{
    // Shared by the section callback and the three button callbacks, so the list lives as long as
    // one of them does.
    auto list = std::make_shared<std::vector<engine::Color>>(std::move(colours));
    engine::Gallery::AddSection(TITLE, [list](engine::Node& section) {
        engine::Node* at = &section;
        engine::Widgets::CreateButton(section, "Swatches", "Swatches only",
            [at, list] { Open(*at, *list, false, 1); }, 960, 120);
        engine::Widgets::CreateButton(section, "Tabs", "With the custom tab",
            [at, list] { Open(*at, *list, true, 1); }, 960, 120);
        engine::Widgets::CreateButton(section, "CustomFirst", "A colour not in the list",
            [at, list] { Open(*at, *list, true, -1); }, 960, 120);
        engine::Widgets::CreateText(section, "Answer", "No colour chosen yet", 40,
            Theme::Current().palette.ink, 960, 70);
    });
}
