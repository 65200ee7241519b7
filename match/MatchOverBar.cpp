// The finished match's bar: misses and the two ways on.
#include "match/MatchOverBar.h"

#include "engine/layout/Layout.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/text/VestrelLanguage.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "match/GameScene.h"
#include "model/Card.h"
#include "game/HalcyraTheme.h"

#include <algorithm>

using engine::Image;
using engine::Node;
using engine::Text;
using namespace ThemeWidgets;

namespace {

// The match roles of the theme.
const MatchRoles& MatchLook() { return HalcyraTheme::Current().match; }

constexpr float ROW_WIDTH = 960;
// A row is tapped to show its card's place: a whole touch target high.
constexpr float ROW_HEIGHT = 120;
constexpr float ROW_SPACING = 12;
constexpr int ROWS_SHOWN = 3;
constexpr float LIST_HEIGHT = ROWS_SHOWN * ROW_HEIGHT + (ROWS_SHOWN - 1) * ROW_SPACING;
// The list's top just under the count, from the bar's middle.
constexpr float LIST_TOP = MatchOverBar::HEIGHT / 2 - 124;
// With more rows than fit, the list shows half a row less (the cut row says
// the list goes on) and the cue takes its place.
constexpr float CUE_HEIGHT = ROW_HEIGHT / 2;
constexpr float BUTTON_WIDTH = 470;
constexpr float BUTTON_HEIGHT = 130;
// The column across a wide window: at most this wide, its parts this far
// from its sides.
constexpr float COLUMN_WIDTH = 760;
constexpr float COLUMN_PADDING = 40;

// The text with "{0}" replaced by `value`.
std::string Filled(std::string text, const std::string& value)
{
    size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, value);
}

}

MatchOverBar& MatchOverBar::Build(Node& parent, Handlers handlers)
{
    const Theme& theme = Theme::Current();
    Image& back = Shape(parent, NAME, theme.palette.surface, 1080, HEIGHT, Image::Shape::Rectangle);
    back.SetRaycastTarget(true);
    Node& bar = back.GetNode();
    auto& controller = bar.AddComponent<MatchOverBar>();
    controller.handlers = std::move(handlers);

    // Its text names the count, set with the misses.
    Text& title = Label(bar, "MissesTitle", theme.text.caption.size, theme.text.body.color, 1000, 110, HEIGHT / 2 - 66,
                        theme.text.caption.minSize);
    controller.missesTitle = &title.GetNode();
    controller.missesTitleText = &title;
    Text& none = Label(bar, "NoMisses", theme.text.heading.size, MatchLook().verdictCorrect, 980, 110, 80);
    none.SetText("✅");
    controller.noMisses = &none.GetNode();

    engine::ScrollView& scroll = engine::Widgets::CreateScrollView(bar, "Misses", ROW_WIDTH, LIST_HEIGHT, ROW_SPACING);
    scroll.GetNode().SetAnchoredPosition({ 0, LIST_TOP - LIST_HEIGHT / 2 });
    controller.scroll = &scroll;
    controller.list = scroll.GetContent();
    Text& more = Label(bar, "MoreBelow", theme.text.caption.minSize, theme.palette.inkQuiet, ROW_WIDTH, CUE_HEIGHT,
                       LIST_TOP - LIST_HEIGHT + CUE_HEIGHT / 2, theme.text.caption.minSize);
    more.SetWrap(false);
    more.GetNode().SetActive(false);
    controller.moreBelow = &more;
    scroll.OnValueChanged().AddListener([&controller](float) { controller.UpdateMoreBelow(); });

    auto* self = &controller;
    PillButton(bar, "NewGame", "GameNew", theme.palette.accent, BUTTON_WIDTH, BUTTON_HEIGHT, [self] {
        if (self->handlers.newGame)
            self->handlers.newGame();
    })
        .GetNode()
        .SetAnchoredPosition({ -250, -HEIGHT / 2 + 100 });
    PillButton(bar, "Start", "GameExit", theme.palette.ink, BUTTON_WIDTH, BUTTON_HEIGHT, [self] {
        if (self->handlers.startScreen)
            self->handlers.startScreen();
    })
        .GetNode()
        .SetAnchoredPosition({ 250, -HEIGHT / 2 + 100 });
    engine::ShapeLayout::Attach(bar, [](Node& node, const engine::CanvasShape& shape) { Place(node, shape.size); });
    bar.SetActive(false);
    return controller;
}

void MatchOverBar::Place(Node& bar, engine::Vec2 canvas)
{
    auto* self = bar.GetComponent<MatchOverBar>();
    bool across = canvas.x > canvas.y;
    // 1. The bar: along the bottom, or a column at the right under the header.
    float width = across ? std::min(COLUMN_WIDTH, canvas.x * 0.45f) : canvas.x;
    float height = across ? canvas.y - GameScene::HEADER_HEIGHT : HEIGHT;
    bar.SetAnchors(across ? engine::Vec2 { 1, 0 } : engine::Vec2 { 0, 0 }, across ? engine::Vec2 { 1, 1 } : engine::Vec2 { 1, 0 });
    bar.SetPivot(across ? engine::Vec2 { 1, 0.5f } : engine::Vec2 { 0.5f, 0 });
    bar.SetSizeDelta(across ? engine::Vec2 { width, -GameScene::HEADER_HEIGHT } : engine::Vec2 { 0, HEIGHT });
    bar.SetAnchoredPosition(across ? engine::Vec2 { 0, -GameScene::HEADER_HEIGHT / 2 } : engine::Vec2 { 0, 0 });
    // 2. Its parts from the bar's middle: the count on top, the list under
    // it, the two ways side by side at the foot (one above the other in a column).
    float inner = std::min(ROW_WIDTH, width - 2 * COLUMN_PADDING);
    float top = height / 2;
    auto put = [&bar](const char* name, engine::Vec2 at, float w) {
        if (Node* part = bar.Find(name)) {
            part->SetAnchoredPosition(at);
            part->SetSizeDelta({ w, part->GetSizeDelta().y });
        }
    };
    put("MissesTitle", { 0, top - 66 }, inner + 40);
    put("NoMisses", { 0, across ? top - 240 : 80.0f }, inner + 20);
    float listTop = across ? top - 130 : LIST_TOP;
    put("MoreBelow", { 0, listTop - LIST_HEIGHT + CUE_HEIGHT / 2 }, inner);
    float button = across ? std::min(BUTTON_WIDTH, inner) : BUTTON_WIDTH;
    put("NewGame", across ? engine::Vec2 { 0, -top + 100 + BUTTON_HEIGHT + 24 } : engine::Vec2 { -250, -top + 100 }, button);
    put("Start", across ? engine::Vec2 { 0, -top + 100 } : engine::Vec2 { 250, -top + 100 }, button);
    if (Node* list = bar.Find("Misses")) {
        list->SetSizeDelta({ inner, list->GetSizeDelta().y });
        list->SetAnchoredPosition({ 0, listTop - list->GetSizeDelta().y / 2 });
    }
    if (self)
        self->listTop = listTop;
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
    if (missesTitleText) {
        VestrelApp* app = VestrelApp::Instance();
        VestrelLanguage language = app ? app->GetLanguage() : VestrelLanguage::English;
        bool singular = VestrelLanguageTools::TakesSingular(static_cast<long long>(misses.size()), language);
        missesTitleText->SetText(
            Filled(TextProvider::GetText(singular ? "GameMissesCountOne" : "GameMissesCount"), std::to_string(misses.size())));
        missesTitle->SetActive(!misses.empty());
    }
    if (noMisses)
        noMisses->SetActive(misses.empty());
    if (scroll) {
        // More rows than fit: half a row less, the cue below.
        bool overflow = misses.size() > static_cast<size_t>(ROWS_SHOWN);
        float height = overflow ? LIST_HEIGHT - CUE_HEIGHT : LIST_HEIGHT;
        Node& node = scroll->GetNode();
        node.SetSizeDelta({ node.GetSizeDelta().x, height });
        node.SetAnchoredPosition({ 0, listTop - height / 2 });
        node.SetActive(!misses.empty());
        scroll->SetVerticalNormalizedPosition(1);
    }
    GetNode().SetActive(true);
    // The cue counts rows by where the layout puts them.
    engine::Layout::ForceUpdate();
    UpdateMoreBelow();
}

int MatchOverBar::CountRowsBelow() const
{
    if (!scroll || !list || !scroll->GetNode().IsActiveSelf())
        return 0;
    float bottom = scroll->GetViewport()->GetWorldRect().y;
    int below = 0;
    for (int i = 0; i < list->GetChildCount(); ++i) {
        const Node& row = list->GetChild(i);
        if (row.IsActiveSelf() && !row.IsDestroyed() && row.GetWorldRect().y < bottom - 0.5f)
            ++below;
    }
    return below;
}

void MatchOverBar::UpdateMoreBelow()
{
    if (!moreBelow)
        return;
    int below = CountRowsBelow();
    moreBelow->GetNode().SetActive(below > 0);
    if (below > 0)
        moreBelow->SetText(Filled(TextProvider::GetText("GameMissesMore"), std::to_string(below)));
}

void MatchOverBar::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(list);
    map.Remap(scroll);
    map.Remap(missesTitle);
    map.Remap(missesTitleText);
    map.Remap(noMisses);
    map.Remap(moreBelow);
}
