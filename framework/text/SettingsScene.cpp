// Builds the settings screen.
#include "framework/text/SettingsScene.h"

#include "engine/layout/BoxLayoutGroup.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Widgets.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/InterfaceSettings.h"
#include "framework/text/LanguageGroupController.h"
#include "framework/text/LanguageToggleController.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

#include <algorithm>

using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

// Builds the settings page as a tree of nodes: title bar, heading, language list and about button,
// all tied to one InterfaceSettings component on the page. The list starts with a single inactive
// entry, which LanguageGroupController copies for each language once the screen starts. Vertical
// offsets are added up from the top edge, so a change in one height moves what stands below it
// only if the later sums are changed too.
constexpr float LIST_WIDTH = 900;
constexpr float ENTRY_HEIGHT = 150;

// One entry: a row that is the toggle (its radio at the left) and the
// language's name, which is a button of its own.
LanguageToggleController& CreateEntryTemplate(Node& list)
{
    const Theme& theme = Theme::Current();
    // The caption stays empty because each copy gets its language's name in
    // LanguageToggleController::Initialize.
    engine::Toggle& toggle = Widgets::CreateToggle(list, "LanguageTemplate", "", nullptr, LIST_WIDTH, ENTRY_HEIGHT);
    Node& row = toggle.GetNode();
    auto* rowImage = row.GetComponent<engine::Image>();
    rowImage->SetColor(theme.palette.surface);
    rowImage->SetShape(engine::Image::Shape::RoundedRectangle, theme.metrics.radiusMedium);

    // The results of Find are used without a check, so these names must match the ones
    // CreateToggle gives its parts.
    Node& radio = *row.Find("Background");
    radio.SetSize(84, 84);
    radio.SetAnchoredPosition({ theme.metrics.spacing, 0 });
    auto* socket = radio.GetComponent<engine::Image>();
    socket->SetColor(theme.palette.socket);
    socket->SetShape(engine::Image::Shape::Circle);
    Node& check = *radio.Find("Checkmark");
    check.SetSize(50, 50);
    check.GetComponent<engine::Image>()->SetColor(theme.palette.accent);

    Node& labelNode = *row.Find("Label");
    // The label gives up the radio's 84 and three spacings: left of the radio, between the two,
    // and at the right edge. With a spacing of 30, a 900 wide row leaves 900 - 174 = 726, and the
    // shift of 57 puts the label from 144 to 870, while the radio covers 30 to 114.
    labelNode.SetSizeDelta({ -(84 + 3 * theme.metrics.spacing), -20 });
    labelNode.SetAnchoredPosition({ (84 + theme.metrics.spacing) * 0.5f, 0 });
    auto* label = labelNode.GetComponent<engine::Text>();
    label->SetFontSize(theme.text.body.size);
    label->SetColor(theme.text.body.color);
    label->SetWrap(false);
    label->SetBestFit(true, theme.text.body.minSize);
    // The text has to receive taps itself, or the button added to its node would get none.
    label->SetRaycastTarget(true);
    auto& labelButton = labelNode.AddComponent<engine::Button>();

    auto& entry = row.AddComponent<LanguageToggleController>();
    entry.toggle = &toggle;
    entry.textLabel = label;
    entry.buttonLabel = &labelButton;
    row.SetActive(false);
    return entry;
}


// The "reduce motion" switch: a row like a language's, its box ticked while
// the player wants less motion.
engine::Toggle& CreateMotionToggle(Node& page)
{
    const Theme& theme = Theme::Current();
    engine::Toggle& toggle = Widgets::CreateToggle(page, "ReduceMotion", "", nullptr, LIST_WIDTH, ENTRY_HEIGHT);
    Node& row = toggle.GetNode();
    auto* rowImage = row.GetComponent<engine::Image>();
    rowImage->SetColor(theme.palette.surface);
    rowImage->SetShape(engine::Image::Shape::RoundedRectangle, theme.metrics.radiusMedium);
    Node& box = *row.Find("Background");
    box.SetSize(84, 84);
    box.SetAnchoredPosition({ theme.metrics.spacing, 0 });
    auto* socket = box.GetComponent<engine::Image>();
    socket->SetColor(theme.palette.socket);
    socket->SetShape(engine::Image::Shape::RoundedRectangle, theme.metrics.radiusSmall);
    Node& check = *box.Find("Checkmark");
    check.SetSize(50, 50);
    check.GetComponent<engine::Image>()->SetColor(theme.palette.accent);
    Node& labelNode = *row.Find("Label");
    labelNode.SetSizeDelta({ -(84 + 3 * theme.metrics.spacing), -20 });
    labelNode.SetAnchoredPosition({ (84 + theme.metrics.spacing) * 0.5f, 0 });
    auto* label = labelNode.GetComponent<engine::Text>();
    label->SetFontSize(theme.text.body.size);
    label->SetColor(theme.text.body.color);
    // Two lines rather than small print where the switch is narrow (beside
    // a two-column language list on a wide window).
    label->SetWrap(true);
    label->SetBestFit(true, theme.metrics.MinReadableSize());
    labelNode.AddComponent<TextProvider>("SettingsReduceMotion");
    if (VestrelApp* app = VestrelApp::Instance())
        toggle.SetIsOn(app->GetReducedMotion(), false);
    toggle.OnValueChanged().AddListener([](bool on) {
        if (VestrelApp* app = VestrelApp::Instance())
            app->SetReducedMotion(on);
    });
    return toggle;
}

}

void SettingsScene::Build(Node& sceneRoot)
{
    const Theme& theme = Theme::Current();
    Node& page = Page(sceneRoot);
    auto& screen = page.AddComponent<InterfaceSettings>();
    TitleBar(page, "SettingsTitle", [&screen] { screen.OnClickBack(); });

    engine::Text& heading = LineLabel(page, "Heading", "SettingsLanguage", theme.text.heading.size, theme.text.heading.color,
                                      LIST_WIDTH, 100);
    heading.SetAlignment(engine::Alignment::MiddleLeft);
    Place(heading.GetNode(), 0.5f, 1, 0, -theme.metrics.titleBarHeight - theme.metrics.spacing);

    Node& list = Widgets::CreateNode(page, "Languages", LIST_WIDTH, 100);
    Place(list, 0.5f, 1, 0, -theme.metrics.titleBarHeight - theme.metrics.spacing - 100 - theme.metrics.spacingSmall);
    // One column of entries as wide as the list, or two side by side when
    // one column of every offered language would not fit the window.
    auto& layout = list.AddComponent<engine::GridLayoutGroup>();
    layout.SetSpacing({ theme.metrics.spacingSmall, theme.metrics.spacingSmall });
    layout.SetFixedColumnCount(1);
    layout.SetCellSize({ LIST_WIDTH, ENTRY_HEIGHT });
    list.AddComponent<engine::ContentSizeFitter>(false, true);
    auto& group = list.AddComponent<engine::ToggleGroup>();
    group.SetAllowSwitchOff(false);
    auto& languages = list.AddComponent<LanguageGroupController>();
    languages.toggleGroup = &group;
    languages.languageToggleTemplate = &CreateEntryTemplate(list);
    screen.languageGroupController = &languages;

    engine::Button& about = PillButton(page, "About", "AboutTitle", theme.palette.ink, LIST_WIDTH, 160,
                                       [&screen] { screen.OnClickAbout(); });
    Node& motion = CreateMotionToggle(page).GetNode();

    // Upright, the list under the title and About at the foot; on a wide
    // window the list on the left and About at the foot of the right side,
    // so a long list never runs into it.
    // The motion switch just above About, as wide.
    engine::ShapeLayout::Attach(page, [&heading, &list, &layout, &about, &motion](Node&, const engine::CanvasShape& shape) {
        const Theme& t = Theme::Current();
        float top = t.metrics.titleBarHeight + t.metrics.spacing;
        float margin = t.metrics.spacingLarge;
        // 1. One column of entries, or two when one column of every offered
        //    language would not fit between the heading and the foot (and
        //    About, which a wide window puts beside the list).
        float spacing = t.metrics.spacingSmall;
        int count = static_cast<int>(VestrelApp::GetAvailableLanguages().size());
        float room = shape.Height() - top - 100 - spacing - t.metrics.spacingLarge
            - (shape.IsLandscape() ? 0 : 160 + t.metrics.spacing + ENTRY_HEIGHT + t.metrics.spacing);
        int columns = count * (ENTRY_HEIGHT + spacing) - spacing > room ? 2 : 1;
        // 2. Upright, the list is centred over About; on a wide window it is
        //    on the left, two columns taking what About leaves them.
        float listWidth = LIST_WIDTH, aboutWidth = LIST_WIDTH, aboutX = 0, listX = 0, aboutAnchor = 0.5f, listAnchor = 0.5f;
        if (shape.IsLandscape()) {
            if (columns == 1) {
                listWidth = std::min(LIST_WIDTH, shape.Width() * 0.55f - 2 * margin);
            } else {
                float aboutRoom = std::clamp(shape.Width() * 0.25f, 360.0f, LIST_WIDTH * 0.7f);
                listWidth = std::min(2 * LIST_WIDTH, shape.Width() - 3 * margin - aboutRoom);
            }
            listAnchor = 0;
            listX = margin + listWidth / 2;
            float right = margin + listWidth + margin;
            aboutWidth = std::min(LIST_WIDTH * 0.7f, shape.Width() - right - margin);
            aboutAnchor = 1;
            aboutX = -(margin + (shape.Width() - right - margin) / 2);
        }
        layout.SetFixedColumnCount(columns);
        layout.SetCellSize({ (listWidth - spacing * float(columns - 1)) / float(columns), ENTRY_HEIGHT });
        heading.GetNode().SetSize(listWidth, 100);
        PlaceCentre(heading.GetNode(), listAnchor, 1, listX, -top - 50);
        list.SetSize(listWidth, list.GetRectSize().y);
        list.SetAnchors({ listAnchor, 1 }, { listAnchor, 1 });
        list.SetPivot({ 0.5f, 1 });
        list.SetAnchoredPosition({ listX, -top - 100 - t.metrics.spacingSmall });
        about.GetNode().SetSize(aboutWidth, 160);
        about.GetNode().SetAnchors({ aboutAnchor, 0 }, { aboutAnchor, 0 });
        about.GetNode().SetPivot({ 0.5f, 0 });
        about.GetNode().SetAnchoredPosition({ aboutX, t.metrics.spacingLarge });
        motion.SetSize(aboutWidth, ENTRY_HEIGHT);
        motion.SetAnchors({ aboutAnchor, 0 }, { aboutAnchor, 0 });
        motion.SetPivot({ 0.5f, 0 });
        motion.SetAnchoredPosition({ aboutX, t.metrics.spacingLarge + 160 + t.metrics.spacing });
    });
}

void SettingsScene::Register() { engine::SceneManager::Register(NAME, &SettingsScene::Build); }
