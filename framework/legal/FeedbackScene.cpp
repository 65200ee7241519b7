// Builds the feedback screen.
#include "framework/legal/FeedbackScene.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "framework/legal/InterfaceFeedback.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

constexpr float WIDTH = 960;
constexpr float CARD_HEIGHT = 480;
constexpr float BUTTON_HEIGHT = 150;

// A card with a text over its button.
void CreateChoice(Node& page, const std::string& name, const std::string& textKey, const std::string& buttonKey,
                  engine::Color fill, float y, std::function<void()> onClick)
{
    const Theme& theme = Theme::Current();
    engine::Image& card = Panel(page, name, theme.palette.surface, WIDTH, CARD_HEIGHT, theme.metrics.radiusLarge);
    Place(card.GetNode(), 0.5f, 1, 0, y);
    float padding = theme.metrics.panelPadding;
    float textHeight = CARD_HEIGHT - BUTTON_HEIGHT - 3 * padding * 0.7f;
    engine::Text& text = KeyLabel(card.GetNode(), "Text", textKey, theme.text.body.size, theme.text.body.color,
                                  WIDTH - 2 * padding, textHeight, 0);
    Place(text.GetNode(), 0.5f, 1, 0, -padding * 0.7f);
    engine::Button& button = PillButton(card.GetNode(), "Button", buttonKey, fill, WIDTH - 2 * padding, BUTTON_HEIGHT,
                                        std::move(onClick));
    Place(button.GetNode(), 0.5f, 0, 0, padding * 0.7f);
}

}

void FeedbackScene::Build(Node& sceneRoot)
{
    const Theme& theme = Theme::Current();
    Node& page = TallPage(sceneRoot);
    auto& screen = page.AddComponent<InterfaceFeedback>();
    TitleBar(page, "", [&screen] { screen.OnClickBack(); });

    // The picture: a speech bubble with a heart, the badge the start screen showed.
    engine::Text& picture = Label(page, "ImageFeedback", 170, theme.palette.ink, 300, 220, 0);
    picture.SetText("💬");
    Place(picture.GetNode(), 0.5f, 1, 0, -40);
    engine::Text& heart = Label(picture.GetNode(), "Heart", 70, theme.palette.ink, 100, 100, 0);
    heart.SetText("❤️");
    Place(heart.GetNode(), 1, 1, -30, -10);

    engine::Text& main = Label(page, "MainDescription", theme.text.heading.size, theme.text.heading.color, WIDTH, 300, 0,
                               theme.text.heading.minSize);
    Place(main.GetNode(), 0.5f, 1, 0, -theme.metrics.titleBarHeight - 90);
    screen.textMainDescription = &main;

    float top = -theme.metrics.titleBarHeight - 90 - 300 - theme.metrics.spacingLarge;
    CreateChoice(page, "Rate", "FeedbackRateDesc", "FeedbackRate", theme.palette.accent, top,
                 [&screen] { screen.OnRate(); });
    CreateChoice(page, "Contact", "FeedbackContactDesc", "FeedbackContact", theme.palette.secondary,
                 top - CARD_HEIGHT - theme.metrics.spacing, [&screen] { screen.OnContact(); });
}

void FeedbackScene::Register() { engine::SceneManager::Register(NAME, &FeedbackScene::Build); }
