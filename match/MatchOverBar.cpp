// The finished match's bar: misses and the two ways on.
#include "match/MatchOverBar.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "model/Card.h"
#include "game/HalcyraTheme.h"

using engine::Image;
using engine::Node;
using engine::Text;
using namespace ThemeWidgets;

namespace {

// The match roles of the theme.
const MatchRoles& MatchLook() { return HalcyraTheme::Current().match; }

constexpr float ROW_WIDTH = 960;
constexpr float ROW_HEIGHT = 96;

}

MatchOverBar& MatchOverBar::Build(Node& parent, Handlers handlers)
{
    const Theme& theme = Theme::Current();
    Image& back = Shape(parent, NAME, theme.palette.surface, 1080, HEIGHT, Image::Shape::Rectangle);
    back.SetRaycastTarget(true);
    Node& bar = back.GetNode();
    bar.SetAnchors({ 0, 0 }, { 1, 0 });
    bar.SetPivot({ 0.5f, 0 });
    bar.SetSizeDelta({ 0, HEIGHT });
    bar.SetAnchoredPosition({ 0, 0 });
    auto& controller = bar.AddComponent<MatchOverBar>();
    controller.handlers = std::move(handlers);

    Text& title = KeyLabel(bar, "MissesTitle", "GameMisses", theme.text.caption.size, theme.text.body.color, 1000, 110, HEIGHT / 2 - 66);
    controller.missesTitle = &title.GetNode();
    Text& none = Label(bar, "NoMisses", theme.text.heading.size, MatchLook().verdictCorrect, 980, 110, 80);
    none.SetText("✅");
    controller.noMisses = &none.GetNode();

    engine::ScrollView& scroll = engine::Widgets::CreateScrollView(bar, "Misses", ROW_WIDTH, 3 * ROW_HEIGHT + 2 * 12, 12);
    scroll.GetNode().SetAnchoredPosition({ 0, 40 });
    controller.scroll = &scroll;
    controller.list = scroll.GetContent();

    auto* self = &controller;
    PillButton(bar, "NewGame", "GameNew", theme.palette.accent, 470, 130, [self] {
        if (self->handlers.newGame)
            self->handlers.newGame();
    })
        .GetNode()
        .SetAnchoredPosition({ -250, -HEIGHT / 2 + 100 });
    PillButton(bar, "Start", "GameExit", theme.palette.ink, 470, 130, [self] {
        if (self->handlers.startScreen)
            self->handlers.startScreen();
    })
        .GetNode()
        .SetAnchoredPosition({ 250, -HEIGHT / 2 + 100 });
    bar.SetActive(false);
    return controller;
}

void MatchOverBar::Show(const std::vector<std::shared_ptr<Card>>& misses)
{
    const Theme& theme = Theme::Current();
    if (list) {
        for (int i = list->GetChildCount() - 1; i >= 0; --i)
            list->GetChild(i).Destroy();
        for (size_t i = 0; i < misses.size(); ++i) {
            if (!misses[i])
                continue;
            std::string label = misses[i]->GetYearAsString() + " · " + misses[i]->GetDescription();
            engine::Button& row = engine::Widgets::CreateButton(*list, "Miss" + std::to_string(i), label, [this, i] {
                if (handlers.showMiss)
                    handlers.showMiss(i);
            }, ROW_WIDTH, ROW_HEIGHT);
            if (auto* image = row.GetNode().GetComponent<Image>())
                image->SetColor(theme.palette.socket);
            if (auto* text = row.GetNode().FindByName("Label") ? row.GetNode().FindByName("Label")->GetComponent<Text>() : nullptr) {
                text->SetColor(theme.palette.ink);
                text->SetFontSize(theme.text.caption.size);
                text->SetBestFit(true, theme.text.caption.minSize);
                text->SetAlignment(engine::Alignment::MiddleLeft);
                // The longest descriptions take a second line rather than
                // being cut at the row's edge.
                text->SetWrap(true);
                text->GetNode().SetSizeDelta({ -48, 0 });
            }
        }
    }
    if (noMisses)
        noMisses->SetActive(misses.empty());
    if (scroll) {
        scroll->GetNode().SetActive(!misses.empty());
        scroll->SetVerticalNormalizedPosition(1);
    }
    GetNode().SetActive(true);
}

void MatchOverBar::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(list);
    map.Remap(scroll);
    map.Remap(missesTitle);
    map.Remap(noMisses);
}
