// Text in a player's colour: readable on the match screen's pale panels and
// still that player's colour.
#include "framework/ui/Contrast.h"
#include "framework/ui/Theme.h"
#include "game/HalcyraApp.h"
#include "game/HalcyraTheme.h"

#include "framework/util/VestrelColorTools.h"
#include "model/Category.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ThemePalette& Palette() { return HalcyraTheme::Get().palette; }

// The share of each channel in the colour's brightest one: what tells a
// hue (and its saturation) apart, whatever the brightness.
void ExpectSameHue(engine::Color a, engine::Color b)
{
    float ma = std::max({ a.r, a.g, a.b, 1e-6f }), mb = std::max({ b.r, b.g, b.b, 1e-6f });
    EXPECT_NEAR(a.r / ma, b.r / mb, 0.02f);
    EXPECT_NEAR(a.g / ma, b.g / mb, 0.02f);
    EXPECT_NEAR(a.b / ma, b.b / mb, 0.02f);
}

TEST(ThemeContrastTest, EveryPlayerColourReadsOnTheScoreLineInItsOwnHue)
{
    for (int i = 0; i < Player::GetNumberOfAvailableColors(); ++i) {
        SCOPED_TRACE(i);
        engine::Color colour = Player::GetAvailableColor(i);
        engine::Color readable = Contrast::ReadableOn(colour, Palette().surfaceLine);
        EXPECT_GE(Contrast::Ratio(readable, Palette().surfaceLine), 4.5);
        ExpectSameHue(readable, colour);
        EXPECT_EQ(readable.a, colour.a);
    }
}

TEST(ThemeContrastTest, ReadableColoursStayAndDarkBackgroundsLighten)
{
    struct Case {
        engine::Color colour, background;
    };
    const Case cases[] = {
        // Light green and olive on the paper: darkened just enough.
        { engine::Color::FromBytes(0x2E, 0xCC, 0x71), Palette().surface },
        { engine::Color::FromBytes(0xB9, 0xBB, 0x00), Palette().surfaceLine },
        // A dark blue on the dimmer: lightened.
        { engine::Color::FromBytes(0x1A, 0x23, 0x7E), engine::Color::FromBytes(0x10, 0x12, 0x1C) },
    };
    for (const Case& c : cases) {
        engine::Color readable = Contrast::ReadableOn(c.colour, c.background);
        double ratio = Contrast::Ratio(readable, c.background);
        EXPECT_GE(ratio, 4.5);
        // No further than needed: one step less would not read yet.
        EXPECT_LT(ratio, 6.0);
    }
    // Ink on paper already reads and is left alone.
    engine::Color ink = Contrast::ReadableOn(Palette().ink, Palette().surface);
    EXPECT_EQ(ink.r, Palette().ink.r);
    EXPECT_EQ(ink.g, Palette().ink.g);
    EXPECT_EQ(ink.b, Palette().ink.b);
    // Contrast is symmetric and spans 1 to 21.
    EXPECT_NEAR(Contrast::Ratio(engine::Color::Black(), engine::Color::White()), 21.0, 1e-6);
    EXPECT_NEAR(Contrast::Ratio(Palette().surface, Palette().surface), 1.0, 1e-6);
}

}

namespace {

// Every text colour of the game's theme reads on the page and on the panels
// it is drawn on, and the application answers that theme to every screen.
TEST(ThemeContrastTest, TextRolesReadOnThePageAndOnPanels)
{
    const HalcyraTheme& theme = HalcyraTheme::Get();
    const ThemeTextStyles& t = theme.text;
    const MatchRoles& m = theme.match;
    struct Role {
        const char* name;
        engine::Color color;
    };
    const Role roles[] = {
        { "display", t.display.color }, { "title", t.title.color }, { "heading", t.heading.color },
        { "body", t.body.color }, { "caption", t.caption.color }, { "cardText", m.cardText.color },
        { "timelineText", m.timelineText.color }, { "link", theme.palette.link },
    };
    for (const Role& role : roles) {
        SCOPED_TRACE(role.name);
        EXPECT_GE(Contrast::Ratio(role.color, theme.palette.surface), Contrast::TEXT_MINIMUM);
        EXPECT_GE(Contrast::Ratio(role.color, theme.palette.surfaceLine), Contrast::TEXT_MINIMUM);
    }
    EXPECT_GE(Contrast::Ratio(theme.palette.ink, theme.palette.background), Contrast::TEXT_MINIMUM);
    EXPECT_GE(Contrast::Ratio(theme.palette.link, theme.palette.background), Contrast::TEXT_MINIMUM);
    EXPECT_GE(theme.metrics.touchTarget, 120);

    EXPECT_EQ(&Theme::Current(), &Theme::Default());
    {
        HalcyraApp app;
        app.Awake();
        EXPECT_EQ(&Theme::Current(), &theme);
    }
    EXPECT_EQ(&Theme::Current(), &Theme::Default());
}

}

namespace {

// Black or white ink on a fill reads at 4.5:1 on every player and category
// colour (the header, the hand-over pill, tiles and card faces), including
// the red and the blue where the older threshold chose a 3.7-4.2:1 white.
TEST(ThemeContrastTest, InkOnEveryPlayerAndCategoryColourReads)
{
    std::vector<engine::Color> fills;
    for (int i = 0; i < Player::GetNumberOfAvailableColors(); ++i)
        fills.push_back(Player::GetAvailableColor(i));
    for (Category::Id id : Category::REGISTRATION_ORDER)
        fills.push_back(VestrelColorTools::StringToColor(Category::GetColorString(id)));
    const ThemePalette& p = HalcyraTheme::Get().palette;
    const MatchRoles& m = HalcyraTheme::Get().match;
    for (engine::Color c : { p.accent, p.secondary, p.idle, p.addTile, p.ink, m.verdictCorrect, m.verdictWrong,
             p.confirm, p.destructive, p.neutral })
        fills.push_back(c);
    // Around the luminance where black and white read alike.
    fills.push_back(engine::Color::FromBytes(0x75, 0x75, 0x75));
    fills.push_back(engine::Color::FromBytes(0xEA, 0x1E, 0x1E));
    for (engine::Color fill : fills) {
        SCOPED_TRACE(VestrelColorTools::ColorToString(fill));
        EXPECT_GE(Contrast::Ratio(Contrast::InkOn(fill), fill), Contrast::TEXT_MINIMUM);
    }
}

}
