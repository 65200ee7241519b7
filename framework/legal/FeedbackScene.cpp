// Builds the feedback screen.
#include "framework/legal/FeedbackScene.h"

#include "engine/layout/ShapeLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Widgets.h"
#include "framework/legal/InterfaceFeedback.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"

#include <algorithm>

using engine::Node;
using namespace ThemeWidgets;
namespace Widgets = engine::Widgets;

namespace {

// Builds the feedback page at fixed sizes, then attaches a layout callback that sizes and places
// the main text and the two cards again for the window's shape. The callback finds its parts by
// node name, so the names given at creation and those looked up must stay the same. Taps go to the
// InterfaceFeedback component on the page, which also receives the main text's label, created here
// without its words.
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
    // The three gaps lie above the text, between text and button, and under the button. With a
    // padding of 50 each is 35, so the text gets 480 - 150 - 105 = 225.
    float textHeight = CARD_HEIGHT - BUTTON_HEIGHT - 3 * padding * 0.7f;
    engine::Text& text = KeyLabel(card.GetNode(), "Text", textKey, theme.text.body.size, theme.text.body.color,
                                  WIDTH - 2 * padding, textHeight, 0);
    Place(text.GetNode(), 0.5f, 1, 0, -padding * 0.7f);
    engine::Button& button = PillButton(card.GetNode(), "Button", buttonKey, fill, WIDTH - 2 * padding, BUTTON_HEIGHT,
                                        std::move(onClick));
    // The button hangs from the card's lower edge and the text from its upper one, so resizing a
    // card needs new sizes for them but no new positions.
    Place(button.GetNode(), 0.5f, 0, 0, padding * 0.7f);
}

}

void FeedbackScene::Build(Node& sceneRoot)
{
    const Theme& theme = Theme::Current();
    Node& page = Page(sceneRoot);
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

    // Offsets from the page's top are negative downwards; this one is the upper edge of the first
    // card.
    float top = -theme.metrics.titleBarHeight - 90 - 300 - theme.metrics.spacingLarge;
    CreateChoice(page, "Rate", "FeedbackRateDesc", "FeedbackRate", theme.palette.accent, top,
                 [&screen] { screen.OnRate(); });
    CreateChoice(page, "Contact", "FeedbackContactDesc", "FeedbackContact", theme.palette.secondary,
                 top - CARD_HEIGHT - theme.metrics.spacing, [&screen] { screen.OnContact(); });

    // A tall window stacks the two choices under the question; a shorter or
    // a wide one puts them side by side, as high as the room left allows.
    engine::ShapeLayout::Attach(page, [](Node& node, const engine::CanvasShape& shape) {
        const Theme& t = Theme::Current();
        float gap = t.metrics.spacing;
        // Only the height decides: 1700 still stacks the cards. The stacked values repeat those
        // used in building the page, so change both together.
        bool stacked = shape.Height() >= 1700;
        float mainHeight = stacked ? 300 : 240;
        Node& main = *node.Find("MainDescription");
        main.SetSize(std::min(WIDTH, shape.Width() - 2 * gap), mainHeight);
        float top = -t.metrics.titleBarHeight - 90 - mainHeight - (stacked ? t.metrics.spacingLarge : gap);
        // Side by side, three gaps are taken off: left, middle and right. A width of 1800 with a
        // gap of 40 gives cards of 840.
        float width = stacked ? WIDTH : std::min(WIDTH, (shape.Width() - 3 * gap) / 2);
        // As top is negative, adding it to the window's height leaves the room under the main
        // text: 1000 - 550 - 40 = 410.
        float height = stacked ? CARD_HEIGHT : std::min(CARD_HEIGHT, shape.Height() + top - gap);
        const char* names[] = { "Rate", "Contact" };
        for (int i = 0; i < 2; ++i) {
            Node& card = *node.Find(names[i]);
            card.SetSize(width, height);
            // PlaceCentre takes the card's middle, hence half the height below top. Cards of 840
            // with a gap of 40 are centred at -440 and 440, which leaves 40 between them.
            if (stacked)
                Place(card, 0.5f, 1, 0, top - i * (CARD_HEIGHT + gap));
            else
                PlaceCentre(card, 0.5f, 1, (i == 0 ? -1 : 1) * (width + gap) / 2, top - height / 2);
            float padding = t.metrics.panelPadding;
            // The button keeps its height, so the text box alone absorbs what a lower card loses.
            // The formula must match the one in CreateChoice.
            card.Find("Text")->SetSize(width - 2 * padding, height - BUTTON_HEIGHT - 3 * padding * 0.7f);
            card.Find("Button")->SetSize(width - 2 * padding, BUTTON_HEIGHT);
        }
    });
}

void FeedbackScene::Register() { engine::SceneManager::Register(NAME, &FeedbackScene::Build); }
