// Builds the start screen.
#include "setup/StartScene.h"

#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "framework/util/VestrelColorTools.h"
#include "model/Category.h"
#include "setup/InterfaceStart.h"

#include <algorithm>

using engine::Node;
using namespace ThemeWidgets;

namespace {

const ThemePalette& Palette() { return Theme::Current().palette; }
const ThemeTextStyles& Styles() { return Theme::Current().text; }

// A short timeline under the title: a line with a dot per category colour.
void TitleTimeline(Node& page)
{
    Node& strip = engine::Widgets::CreateNode(page, "Timeline", 760, 60);
    Place(strip, 0.5f, 1, 0, -470);
    Panel(strip, "Line", Palette().ink, 760, 10, 5);
    const Category::Id dots[] = { Category::Id::Art, Category::Id::Cinema, Category::Id::ScienceTechnology,
                                  Category::Id::Sports, Category::Id::Celebrities, Category::Id::WarAndPeace };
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

    Node& buttons = engine::Widgets::CreateNode(page, "Buttons", 860, 700);
    Place(buttons, 0.5f, 0.5f, 0, -60);
    engine::Button& single = PillButton(buttons, "SinglePlayer", "StartSinglePlayer", Palette().secondary, 860, 190,
                                              [&screen] { screen.OnClickSinglePlayer(); });
    Place(single.GetNode(), 0.5f, 1, 0, 0);
    engine::Button& multi = PillButton(buttons, "Multiplayer", "StartMultiplayer", Palette().accent, 860, 190,
                                             [&screen] { screen.OnClickMultiplayer(); });
    Place(multi.GetNode(), 0.5f, 1, 0, -250);
    engine::Button& tutorial = PillButton(buttons, "Tutorial", "StartTutorial", Palette().ink, 860, 160,
                                                [&screen] { screen.OnClickTutorial(); });
    Place(tutorial.GetNode(), 0.5f, 1, 0, -500);
    screen.buttonTutorial = &tutorial.GetNode();

    engine::Button& settings = RoundButton(page, "Settings", "⚙️", Palette().ink, 170, [&screen] { screen.OnClickSettings(); });
    Place(settings.GetNode(), 0, 0, 90, 110);
    engine::Button& feedback = RoundButton(page, "Feedback", "💬", Palette().ink, 170, [&screen] { screen.OnClickFeedback(); });
    Place(feedback.GetNode(), 1, 0, -90, 110);
    engine::Image& heart = Panel(feedback.GetNode(), "Heart", Palette().surface, 84, 84);
    heart.SetShape(engine::Image::Shape::Circle);
    Place(heart.GetNode(), 1, 1, 14, 14);
    engine::Text& heartGlyph = engine::Widgets::CreateText(heart.GetNode(), "Glyph", "❤️", 48, Palette().inkOnAccent, 84, 84);
    heartGlyph.SetAlignment(engine::Alignment::MiddleCenter);
    screen.feedbackHeart = &heart.GetNode();

    // Upright, the title over the buttons; on a wide window the title and its
    // timeline on the left half, the buttons on the right. The round buttons
    // keep their corners.
    engine::ShapeLayout::Attach(page, [&title, &buttons, &single, &multi, &tutorial](Node& node, const engine::CanvasShape& shape) {
        Node& strip = *node.Find("Timeline");
        float width = 860;
        if (shape.IsLandscape()) {
            width = std::min(860.0f, shape.Width() / 2 - 100);
            PlaceCentre(title.GetNode(), 0.25f, 0.5f, 0, 170);
            title.GetNode().SetSize(std::min(960.0f, shape.Width() / 2 - 60), 240);
            PlaceCentre(strip, 0.25f, 0.5f, 0, -20);
            strip.SetLocalScale(std::min(1.0f, (shape.Width() / 2 - 80) / strip.GetRectSize().x));
            PlaceCentre(buttons, 0.72f, 0.5f, 0, 60);
        } else {
            Place(title.GetNode(), 0.5f, 1, 0, -180);
            title.GetNode().SetSize(960, 240);
            Place(strip, 0.5f, 1, 0, -470);
            strip.SetLocalScale(1);
            Place(buttons, 0.5f, 0.5f, 0, -60);
        }
        buttons.SetSize(width, 700);
        for (engine::Button* b : { &single, &multi, &tutorial })
            b->GetNode().SetSize(width, b->GetNode().GetRectSize().y);
    });
}
