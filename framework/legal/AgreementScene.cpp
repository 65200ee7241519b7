// Builds the agreement screen.
#include "framework/legal/AgreementScene.h"

#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "framework/legal/AttManager.h"
#include "framework/legal/InterfaceAgreement.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

#include <algorithm>
#include <vector>

using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

// Builds three consent panels at the same place on one page and connects their buttons to
// InterfaceAgreement, which receives pointers to the panels and to the two advertising choices.
// Column stacks a panel's parts in the order of the calls, and the panel's height follows from
// them. Only the first panel is left active; Build does no switching between panels itself, it
// just forwards taps to the screen's handlers.
constexpr float PANEL_WIDTH = 1000;
constexpr float PANEL_HEIGHT = 1200;
constexpr float CONTENT_WIDTH = 900;
constexpr float BUTTON_HEIGHT = 140;
// The top of the screen that shows the app's name.
constexpr float NAME_ROOM = 280;

// Lays a panel's parts from its top down, one under the other; a part that
// is hidden leaves no gap.
class Column {
public:
    // Turns the panel into a vertical stack. Adding the layout group belongs to construction, so a
    // panel gets one Column, and the parts are then added through it from top to bottom.
    explicit Column(Node& panel) : panel(panel)
    {
        const Theme& theme = Theme::Current();
        auto& layout = panel.AddComponent<engine::VerticalLayoutGroup>();
        layout.SetChildAlignment(engine::Alignment::MiddleCenter);
        // Parts keep the sizes they were created with, which is why each call passes a height. At
        // 900 wide in a panel of 1000, a centred part leaves 50 on either side.
        layout.SetChildControlSize(false, false);
        layout.SetChildForceExpand(false, false);
        layout.SetSpacing(theme.metrics.spacingSmall);
        float padding = theme.metrics.panelPadding;
        layout.SetPadding({ padding, padding, padding, padding });
    }

    // The height is fixed by the caller and does not follow the text, so a longer wording needs a
    // larger value here or has to fit the room given.
    engine::Text& Text(const std::string& name, const std::string& key, const TextStyle& style, float height)
    {
        engine::Text& text = KeyLabel(panel, name, key, style.size, style.color, CONTENT_WIDTH, height, 0);
        return text;
    }
    engine::Button& Button(const std::string& name, const std::string& key, engine::Color fill, std::function<void()> onClick)
    {
        engine::Button& button = PillButton(panel, name, key, fill, CONTENT_WIDTH, BUTTON_HEIGHT, std::move(onClick));
        return button;
    }
    // A line of text in the link colour that acts when tapped.
    engine::Button& Link(const std::string& name, const std::string& key, float height, std::function<void()> onClick)
    {
        const Theme& theme = Theme::Current();
        // Created with an empty caption; the label is found by its name "Label" afterwards,
        // styled, and then given the text for the key.
        engine::Button& button = Widgets::CreateButton(panel, name, "", std::move(onClick), CONTENT_WIDTH, height);
        // Only the background's colour is cleared; the image and the button stay, so the link is
        // still a full-width box and not just its letters.
        button.GetNode().GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
        auto* label = button.GetNode().Find("Label")->GetComponent<engine::Text>();
        label->SetColor(theme.palette.link);
        label->SetFontSize(theme.text.body.size);
        // Long wordings may shrink from the body size down to minSize, since the link's height is
        // fixed.
        label->SetBestFit(true, theme.text.body.minSize);
        label->SetWrap(true);
        label->SetText(TextProvider::GetText(key));
        label->GetNode().AddComponent<TextProvider>(key);
        return button;
    }
private:
    // Just a reference: a Column may go away once the parts are added, because they belong to the
    // panel's node, which has to outlive the Column.
    Node& panel;
};

// The room the name takes over the panel on a window that is not tall.
constexpr float SHORT_NAME_ROOM = 200;

// Lays a panel out for the window's shape. Tall: its column as built, as
// tall as what it holds. Short and upright: the same column with lower text
// boxes. Wide: the texts in a left column and the buttons and links in a
// right one, so the panel fits under the name.
void ArrangePanel(Node& panel, const std::vector<float>& designed, const engine::CanvasShape& shape)
{
    const Theme& theme = Theme::Current();
    auto* column = panel.GetComponent<engine::VerticalLayoutGroup>();
    auto* fitter = panel.GetComponent<engine::ContentSizeFitter>();
    bool tall = !shape.IsLandscape() && shape.Height() >= 1700;
    bool wide = shape.IsLandscape();
    column->SetEnabled(!wide);
    fitter->SetEnabled(!wide);
    float padding = theme.metrics.panelPadding;
    float gap = theme.metrics.spacingSmall;
    float width = wide ? std::min(shape.Width() - 2 * theme.metrics.spacing, 1760.0f) : PANEL_WIDTH;
    float half = (width - 3 * padding) / 2;
    float y[2] = { padding, padding };
    // Wide, the texts are narrower than built: they take the height left
    // under the name, shared as they were built.
    float textsBuilt = 0;
    int texts = 0;
    for (int i = 0; i < panel.GetChildCount() && i < int(designed.size()); ++i)
        if (panel.GetChild(i).IsActiveSelf() && !panel.GetChild(i).GetComponent<engine::Button>()) {
            textsBuilt += designed[i];
            ++texts;
        }
    float room = tall ? NAME_ROOM : (shape.Height() < 1200 ? 0 : SHORT_NAME_ROOM);
    float textRoom = shape.Height() - room - 2 * theme.metrics.spacing - 2 * padding - std::max(0, texts - 1) * gap;
    float wideTexts = textsBuilt > 0 ? std::min(CONTENT_WIDTH / half, textRoom / textsBuilt) : 1;
    for (int i = 0; i < panel.GetChildCount(); ++i) {
        Node& part = panel.GetChild(i);
        float height = i < int(designed.size()) ? designed[i] : part.GetRectSize().y;
        bool text = !part.GetComponent<engine::Button>();
        // Text boxes shrink their text to fit: lower ones on a short window.
        if (text && !tall)
            height *= wide ? wideTexts : 0.8f;
        part.SetSize(wide ? half : CONTENT_WIDTH, height);
        // A long answer on a narrow button takes two lines rather than a tiny one.
        // (A link, drawn without a pill, always wraps.)
        if (auto* label = part.Find("Label"); label && !text) {
            auto* pill = part.GetComponent<engine::Image>();
            label->GetComponent<engine::Text>()->SetWrap(wide || (pill && pill->GetColor().a <= 0));
        }
        if (!wide || !part.IsActiveSelf())
            continue;
        int side = text ? 0 : 1;
        part.SetAnchors({ 0, 1 }, { 0, 1 });
        part.SetPivot({ 0, 1 });
        part.SetAnchoredPosition({ padding + side * (half + padding), -y[side] });
        y[side] += height + gap;
    }
    if (wide)
        panel.SetSize(width, std::max(y[0], y[1]) - gap + padding);
    else
        panel.SetSize(width, panel.GetRectSize().y);
    Place(panel, 0.5f, 0.5f, 0, -room / 2);
}

// The panel is centred 140 below the page's middle, half of NAME_ROOM: the room under the top 280
// has its centre that much lower.
Node& CreatePanel(Node& page, const std::string& name)
{
    const Theme& theme = Theme::Current();
    engine::Image& panel = Panel(page, name, theme.palette.surface, PANEL_WIDTH, PANEL_HEIGHT, theme.metrics.radiusLarge);
    // As tall as what it holds, in the middle of the room under the name.
    Place(panel.GetNode(), 0.5f, 0.5f, 0, -NAME_ROOM / 2);
    // Width stays at 1000 and height follows the content, so PANEL_HEIGHT is only the starting
    // value. The first panel's seven parts add up to 250 + 200 + 200 + 140 + 140 + 150 + 140 =
    // 1220, plus six gaps and the padding above and below.
    panel.GetNode().AddComponent<engine::ContentSizeFitter>(false, true);
    return panel.GetNode();
}

// The heights the parts were built with, which the shapes scale.
void KeepDesignedHeights(Node& panel)
{
    std::vector<float> heights;
    for (int i = 0; i < panel.GetChildCount(); ++i)
        heights.push_back(panel.GetChild(i).GetRectSize().y);
    engine::ShapeLayout::Attach(panel, [heights](Node& node, const engine::CanvasShape& shape) {
        ArrangePanel(node, heights, shape);
    });
}

}

void AgreementScene::Build(Node& sceneRoot)
{
    const Theme& theme = Theme::Current();
    const ThemeTextStyles& text = theme.text;
    const ThemePalette& palette = theme.palette;
    Node& page = Page(sceneRoot);
    auto& screen = page.AddComponent<InterfaceAgreement>();
    screen.attManager = &page.AddComponent<AttManager>();

    engine::Text& name = Label(page, "AppName", text.display.size * 0.6f, text.display.color, CONTENT_WIDTH, 180, 0,
                               text.display.minSize);
    Place(name.GetNode(), 0.5f, 1, 0, -70);
    screen.textAppNameHolders.push_back(&name);

    // 1. Choose the kind of advertising.
    Node& choose = CreatePanel(page, "ChooseAds");
    Column chooseColumn(choose);
    chooseColumn.Text("WeCare", "ConsentPanelWeCare", text.body, 250);
    chooseColumn.Text("CanTailorAds", "ConsentPanelCanTailorAds", text.heading, 200);
    chooseColumn.Text("CanChangeChoice", "ConsentPanelCanChangeChoice", text.caption, 200);
    screen.buttonPersonalized = &chooseColumn.Button("Personalized", "ConsentPanelAcceptPersonalized", palette.accent,
                                                     [&screen] { screen.OnClickFriendlyDialogChooseAdsPersonalized(); })
                                     .GetNode();
    screen.buttonNonPersonalized
        = &chooseColumn.Button("NonPersonalized", "ConsentPanelAcceptNonPersonalized", palette.secondary,
                               [&screen] { screen.OnClickFriendlyDialogChooseAdsNonPersonalized(); })
               .GetNode();
    chooseColumn.Link("Partners", "ConsentPanelDiscoverPartners", 150,
                      [&screen] { screen.OnClickFriendlyDialogChooseAdsPartners(); });
    chooseColumn.Button("Reject", "AgreementReject", palette.destructive, [&screen] { screen.OnClickReject(); });
    screen.panelChooseAds = &choose;

    // 2. The partners.
    Node& partners = CreatePanel(page, "Partners");
    Column partnersColumn(partners);
    partnersColumn.Link("DataUsage", "ConsentPanelPartnersDataUsage", 150,
                        [&screen] { screen.OnClickFriendlyDialogPartnersAppPolicy(); });
    partnersColumn.Link("ProviderList", "ConsentPanelPartnersCheckAdproviderList", 150,
                        [&screen] { screen.OnClickFriendlyDialogPartnersAdMobProviders(); });
    partnersColumn.Text("CanChange", "ConsentPanelPartnersCanChange", text.body, 300);
    partnersColumn.Button("Back", "ConsentPanelPartnersBack", palette.ink,
                          [&screen] { screen.OnClickFriendlyDialogPartnersBack(); });
    screen.panelPartners = &partners;

    // 3. Non-personalised advertising.
    Node& nonPersonalized = CreatePanel(page, "NonPersonalized");
    Column nonPersonalizedColumn(nonPersonalized);
    nonPersonalizedColumn.Link("DataUsage", "ConsentPanelNonPersonalizedDataUsage", 150,
                               [&screen] { screen.OnClickFriendlyDialogNonPersonalizedAppPolicy(); });
    nonPersonalizedColumn.Text("UniqueIdentifier", "ConsentPanelNonPersonalizedUniqueIdentifier", text.body, 420);
    nonPersonalizedColumn.Button("Agree", "ConsentPanelNonPersonalizedAccept", palette.accent,
                                 [&screen] { screen.OnClickFriendlyDialogNonPersonalizedAgree(); });
    nonPersonalizedColumn.Button("Back", "ConsentPanelNonPersonalizedBack", palette.ink,
                                 [&screen] { screen.OnClickFriendlyDialogNonPersonalizedBack(); });
    screen.panelNonPersonalized = &nonPersonalized;
    for (Node* panel : { &choose, &partners, &nonPersonalized })
        KeepDesignedHeights(*panel);
    // A wide window too low for the name over the panel leaves it out: the
    // panel's own texts name the app.
    engine::ShapeLayout::Attach(name.GetNode(), [](Node& node, const engine::CanvasShape& shape) {
        bool tall = !shape.IsLandscape() && shape.Height() >= 1700;
        node.SetSize(CONTENT_WIDTH, tall ? 180 : 140);
        Place(node, 0.5f, 1, 0, tall ? -70 : -30);
        node.SetActive(tall || shape.Height() >= 1200);
    });
    partners.SetActive(false);
    nonPersonalized.SetActive(false);
}

// Passes Build itself, not a built page; the nodes come into being when Build is called with a
// scene root.
void AgreementScene::Register() { engine::SceneManager::Register(NAME, &AgreementScene::Build); }
