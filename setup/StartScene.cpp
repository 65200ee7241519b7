// Builds the start screen.
#include "setup/StartScene.h"

#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "game/HalcyraTheme.h"
#include "framework/util/VestrelColorTools.h"
#include "model/Category.h"
#include "setup/InterfaceStart.h"

#include <algorithm>

using engine::Node;
using namespace ThemeWidgets;

namespace {

// Assembles the start screen's node tree and ties it to an InterfaceStart component on the page.
// Build makes the title, timeline, buttons and hidden daily panel, storing pointers in that
// component to the parts it has to change later. Taps travel the other way, through lambdas
// holding a reference to the component, so it must live as long as the buttons under its page. A
// layout callback, attached once those parts exist, then arranges them for the window's shape.
const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }

// Holds four buttons at a step of 176, a height of 140 plus a gap of 36. The last starts at 3 *
// 176 = 528 and is 130 high, ending at 658, so a fifth button would need more height.
constexpr float BUTTONS_HEIGHT = 700;

// The panel with today's result, over a dimming layer: the date, the score,
// a mark per card, the time until the next timeline, Share and OK.
void DailyPanel(Node& page, InterfaceStart& screen)
{
    const Theme& theme = Theme::Current();
    Node& layer = engine::Widgets::CreateStretched(page, "DailyResult");
    Dimmer(layer);
    engine::Image& panel = Panel(layer, "Panel", Palette().surface, 900, 900, theme.metrics.radiusLarge);
    Node& p = panel.GetNode();
    // The size repeats the one given to Panel above, so change both together. The texts hang from
    // the panel's top and the buttons from its foot, so a change of height alters only the room
    // between them.
    FitPanel(p, 900, 900, theme.metrics.spacing);
    engine::Text& title = LineLabel(p, "Title", "StartDaily", Styles().heading.size, Styles().heading.color, 800, 110);
    Place(title.GetNode(), 0.5f, 1, 0, -110);
    // Date, score and marks get an empty text key because their content depends on the result; the
    // screen reaches them through the pointers stored below.
    engine::Text& date = LineLabel(p, "Date", "", Styles().caption.size, Palette().inkQuiet, 800, 60);
    Place(date.GetNode(), 0.5f, 1, 0, -200);
    engine::Text& score = LineLabel(p, "Score", "", Styles().heading.size, Palette().accent, 800, 110);
    Place(score.GetNode(), 0.5f, 1, 0, -300);
    engine::Text& marks = LineLabel(p, "Marks", "", 60, Styles().body.color, 800, 90);
    Place(marks.GetNode(), 0.5f, 1, 0, -410);
    engine::Text& next = Label(p, "Next", Styles().body.size * 0.85f, Styles().body.color, 800, 110, 0);
    Place(next.GetNode(), 0.5f, 1, 0, -530);
    engine::Button& share = PillButton(p, "Share", "ShareResultButton", Palette().secondary, 380, 140,
                                       [&screen] { screen.OnClickShareDaily(); });
    // Share and OK sit 210 either side of the middle: 420 between centres less a width of 380
    // leaves a gap of 40.
    Place(share.GetNode(), 0.5f, 0, -210, 110);
    // OK is written the same in every language, as on the score table.
    engine::Button& ok = engine::Widgets::CreateButton(p, "Ok", "OK", [&screen] { screen.CloseDailyResult(); }, 380, 140);
    // CreateButton is given no colour, so the fill is set here, if the button has an image. A
    // radius of 70 is half the height of 140, which gives round ends.
    if (auto* image = ok.GetNode().GetComponent<engine::Image>()) {
        image->SetColor(Palette().accent);
        image->SetShape(engine::Image::Shape::RoundedRectangle, 70);
    }
    Place(ok.GetNode(), 0.5f, 0, 210, 110);
    // The whole layer is stored, not just the panel, so switching it on or off takes the dimming
    // along.
    screen.dailyPanel = &layer;
    screen.dailyDate = &date;
    screen.dailyScore = &score;
    screen.dailyMarks = &marks;
    screen.dailyNext = &next;
    layer.SetActive(false);
}

// A short timeline under the title: a line with a dot per category colour.
void TitleTimeline(Node& page)
{
    Node& strip = engine::Widgets::CreateNode(page, "Timeline", 760, 60);
    Place(strip, 0.5f, 1, 0, -470);
    // Added before the dots so that they lie over the line.
    Panel(strip, "Line", Palette().ink, 760, 10, 5);
    const Category::Id dots[] = { Category::Id::Art, Category::Id::Cinema, Category::Id::ScienceTechnology,
                                  Category::Id::Sports, Category::Id::Celebrities, Category::Id::WarAndPeace };
    // Six dots at a step of 120 span 600, so starting at -300 centres them: -300, -180, -60, 60,
    // 180, 300. Another dot needs a new start, and at 360 plus a radius of 28 it would overrun the
    // line's half width of 380.
    float x = -300;
    for (Category::Id id : dots) {
        engine::Image& dot = Panel(strip, "Dot" + Category::GetPreferencesName(id),
                                         VestrelColorTools::StringToColor(Category::GetColorString(id)), 56, 56);
        dot.SetShape(engine::Image::Shape::Circle);
        dot.GetNode().SetAnchoredPosition({ x, 0 });
        x += 120;
    }
}

}

void StartScene::Build(Node& sceneRoot)
{
    Node& page = Page(sceneRoot);
    auto& screen = page.AddComponent<InterfaceStart>();

    engine::Text& title = LineLabel(page, "Title", "AppName", Styles().display.size, Styles().display.color, 960, 240);
    Place(title.GetNode(), 0.5f, 1, 0, -180);
    TitleTimeline(page);

    Node& buttons = engine::Widgets::CreateNode(page, "Buttons", 860, BUTTONS_HEIGHT);
    Place(buttons, 0.5f, 0.5f, 0, -60);
    engine::Button& single = PillButton(buttons, "SinglePlayer", "StartSinglePlayer", Palette().secondary, 860, 140,
                                              [&screen] { screen.OnClickSinglePlayer(); });
    Place(single.GetNode(), 0.5f, 1, 0, 0);
    engine::Button& daily = PillButton(buttons, "Daily", "StartDaily", HalcyraTheme::Current().match.verdictCorrect, 860, 140,
                                       [&screen] { screen.OnClickDaily(); });
    Place(daily.GetNode(), 0.5f, 1, 0, -176);
    // Found by name, so this depends on PillButton calling its text node "Label".
    screen.dailyLabel = daily.GetNode().Find("Label")->GetComponent<engine::Text>();
    engine::Button& multi = PillButton(buttons, "Multiplayer", "StartMultiplayer", Palette().accent, 860, 140,
                                             [&screen] { screen.OnClickMultiplayer(); });
    Place(multi.GetNode(), 0.5f, 1, 0, -352);
    engine::Button& tutorial = PillButton(buttons, "Tutorial", "StartTutorial", Palette().ink, 860, 130,
                                                [&screen] { screen.OnClickTutorial(); });
    Place(tutorial.GetNode(), 0.5f, 1, 0, -528);
    screen.buttonTutorial = &tutorial.GetNode();

    engine::Button& settings = RoundButton(page, "Settings", "⚙️", Palette().ink, 170, [&screen] { screen.OnClickSettings(); });
    Place(settings.GetNode(), 0, 0, 90, 110);
    engine::Button& statistics = RoundButton(page, "Statistics", "📊", Palette().ink, 170,
                                             [&screen] { screen.OnClickStatistics(); });
    // The offset is the left margin, the width of the settings button and a gap of 40, which makes
    // 300.
    Place(statistics.GetNode(), 0, 0, 90 + 170 + 40, 110);
    engine::Button& feedback = RoundButton(page, "Feedback", "💬", Palette().ink, 170, [&screen] { screen.OnClickFeedback(); });
    Place(feedback.GetNode(), 1, 0, -90, 110);
    engine::Image& heart = Panel(feedback.GetNode(), "Heart", Palette().surface, 84, 84);
    heart.SetShape(engine::Image::Shape::Circle);
    // Anchored to the button's top right corner and pushed 14 outwards, so the badge overhangs it.
    Place(heart.GetNode(), 1, 1, 14, 14);
    engine::Text& heartGlyph = engine::Widgets::CreateText(heart.GetNode(), "Glyph", "❤️", 48, Palette().inkOnAccent, 84, 84);
    heartGlyph.SetAlignment(engine::Alignment::MiddleCenter);
    screen.feedbackHeart = &heart.GetNode();

    // Upright, the title over the buttons; on a wide window the title and its
    // timeline on the left half, the buttons on the right. The round buttons
    // keep their corners.
    DailyPanel(page, screen);

    // The captured names are references to widgets in the tree, not to locals of Build, so the
    // callback stays valid after Build returns.
    engine::ShapeLayout::Attach(page, [&title, &buttons, &single, &daily, &multi, &tutorial](Node& node, const engine::CanvasShape& shape) {
        // TitleTimeline returns nothing, so its strip is looked up by the name given there.
        Node& strip = *node.Find("Timeline");
        float width = 860;
        if (shape.IsLandscape()) {
            // Half the window less a margin, capped at the upright width: a width of 1600 gives
            // 700, and from 1920 on it stays 860.
            width = std::min(860.0f, shape.Width() / 2 - 100);
            PlaceCentre(title.GetNode(), 0.25f, 0.5f, 0, 170);
            title.GetNode().SetSize(std::min(960.0f, shape.Width() / 2 - 60), 240);
            PlaceCentre(strip, 0.25f, 0.5f, 0, -20);
            // The strip is scaled rather than resized, so line and dots shrink together. At a
            // width of 1600 the factor is 720 / 760, about 0.95.
            strip.SetLocalScale(std::min(1.0f, (shape.Width() / 2 - 80) / strip.GetRectSize().x));
            PlaceCentre(buttons, 0.72f, 0.5f, 0, 60);
        } else {
            // Sets again everything the wide branch changes, the scale included, or a window
            // turned upright would keep the wide arrangement. The positions repeat those used when
            // building, so change them in both places.
            Place(title.GetNode(), 0.5f, 1, 0, -180);
            title.GetNode().SetSize(960, 240);
            Place(strip, 0.5f, 1, 0, -470);
            strip.SetLocalScale(1);
            Place(buttons, 0.5f, 0.5f, 0, -60);
        }
        buttons.SetSize(width, BUTTONS_HEIGHT);
        // Only the width follows the window. Each button keeps its own height, 130 for the
        // tutorial and 140 for the others, so the fixed vertical steps still fit.
        for (engine::Button* b : { &single, &daily, &multi, &tutorial })
            b->GetNode().SetSize(width, b->GetNode().GetRectSize().y);
    });
}
