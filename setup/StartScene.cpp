// Builds the start screen.
#include "setup/StartScene.h"

#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "model/Category.h"
#include "framework/util/VestrelColorTools.h"
#include "setup/InterfaceStart.h"
#include "setup/SetupLook.h"

using engine::Node;
using namespace SetupLook;

namespace {

// A short timeline under the title: a line with a dot per category colour.
void TitleTimeline(Node& page)
{
    Node& strip = engine::Widgets::CreateNode(page, "Timeline", 760, 60);
    Place(strip, 0.5f, 1, 0, -470);
    CreatePanel(strip, "Line", INK, 760, 10, 5);
    const Category::Id dots[] = { Category::Id::Art, Category::Id::Cinema, Category::Id::ScienceTechnology,
                                  Category::Id::Sports, Category::Id::Celebrities, Category::Id::WarAndPeace };
    float x = -300;
    for (Category::Id id : dots) {
        engine::Image& dot = CreatePanel(strip, "Dot" + Category::GetPreferencesName(id),
                                         VestrelColorTools::StringToColor(Category::GetColorString(id)), 56, 56);
        dot.SetShape(engine::Image::Shape::Circle);
        dot.GetNode().SetAnchoredPosition({ x, 0 });
        x += 120;
    }
}

}

void StartScene::Build(Node& sceneRoot)
{
    Node& page = CreatePage(sceneRoot);
    auto& screen = page.AddComponent<InterfaceStart>();

    engine::Text& title = CreateLabel(page, "Title", "AppName", 190, INK, 960, 240);
    Place(title.GetNode(), 0.5f, 1, 0, -180);
    TitleTimeline(page);

    Node& buttons = engine::Widgets::CreateNode(page, "Buttons", 860, 700);
    Place(buttons, 0.5f, 0.5f, 0, -60);
    engine::Button& single = CreatePillButton(buttons, "SinglePlayer", "StartSinglePlayer", BLUE, 860, 190,
                                              [&screen] { screen.OnClickSinglePlayer(); });
    Place(single.GetNode(), 0.5f, 1, 0, 0);
    engine::Button& multi = CreatePillButton(buttons, "Multiplayer", "StartMultiplayer", ACCENT, 860, 190,
                                             [&screen] { screen.OnClickMultiplayer(); });
    Place(multi.GetNode(), 0.5f, 1, 0, -250);
    engine::Button& tutorial = CreatePillButton(buttons, "Tutorial", "StartTutorial", INK, 860, 160,
                                                [&screen] { screen.OnClickTutorial(); });
    Place(tutorial.GetNode(), 0.5f, 1, 0, -500);
    screen.buttonTutorial = &tutorial.GetNode();

    engine::Button& settings = CreateRoundButton(page, "Settings", "⚙️", INK, 170, [&screen] { screen.OnClickSettings(); });
    Place(settings.GetNode(), 0, 0, 90, 110);
    engine::Button& feedback = CreateRoundButton(page, "Feedback", "💬", INK, 170, [&screen] { screen.OnClickFeedback(); });
    Place(feedback.GetNode(), 1, 0, -90, 110);
    engine::Image& heart = CreatePanel(feedback.GetNode(), "Heart", engine::Color::White(), 84, 84);
    heart.SetShape(engine::Image::Shape::Circle);
    Place(heart.GetNode(), 1, 1, 14, 14);
    engine::Text& heartGlyph = engine::Widgets::CreateText(heart.GetNode(), "Glyph", "❤️", 48, engine::Color::White(), 84, 84);
    heartGlyph.SetAlignment(engine::Alignment::MiddleCenter);
    screen.feedbackHeart = &heart.GetNode();
}
