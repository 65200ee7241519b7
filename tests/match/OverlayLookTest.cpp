// Text in a player's colour: readable on the match screen's pale panels and
// still that player's colour.
#include "match/OverlayLook.h"

#include "model/Player.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The share of each channel in the colour's brightest one: what tells a
// hue (and its saturation) apart, whatever the brightness.
void ExpectSameHue(engine::Color a, engine::Color b)
{
    float ma = std::max({ a.r, a.g, a.b, 1e-6f }), mb = std::max({ b.r, b.g, b.b, 1e-6f });
    EXPECT_NEAR(a.r / ma, b.r / mb, 0.02f);
    EXPECT_NEAR(a.g / ma, b.g / mb, 0.02f);
    EXPECT_NEAR(a.b / ma, b.b / mb, 0.02f);
}

TEST(OverlayLookTest, EveryPlayerColourReadsOnTheScoreLineInItsOwnHue)
{
    for (int i = 0; i < Player::GetNumberOfAvailableColors(); ++i) {
        SCOPED_TRACE(i);
        engine::Color colour = Player::GetAvailableColor(i);
        engine::Color readable = OverlayLook::ReadableOn(colour, OverlayLook::SCORE_LINE);
        EXPECT_GE(OverlayLook::ContrastRatio(readable, OverlayLook::SCORE_LINE), 4.5);
        ExpectSameHue(readable, colour);
        EXPECT_EQ(readable.a, colour.a);
    }
}

TEST(OverlayLookTest, ReadableColoursStayAndDarkBackgroundsLighten)
{
    struct Case {
        engine::Color colour, background;
    };
    const Case cases[] = {
        // Light green and olive on the paper: darkened just enough.
        { engine::Color::FromBytes(0x2E, 0xCC, 0x71), OverlayLook::PAPER },
        { engine::Color::FromBytes(0xB9, 0xBB, 0x00), OverlayLook::SCORE_LINE },
        // A dark blue on the dimmer: lightened.
        { engine::Color::FromBytes(0x1A, 0x23, 0x7E), engine::Color::FromBytes(0x10, 0x12, 0x1C) },
    };
    for (const Case& c : cases) {
        engine::Color readable = OverlayLook::ReadableOn(c.colour, c.background);
        double ratio = OverlayLook::ContrastRatio(readable, c.background);
        EXPECT_GE(ratio, 4.5);
        // No further than needed: one step less would not read yet.
        EXPECT_LT(ratio, 6.0);
    }
    // Ink on paper already reads and is left alone.
    engine::Color ink = OverlayLook::ReadableOn(OverlayLook::INK, OverlayLook::PAPER);
    EXPECT_EQ(ink.r, OverlayLook::INK.r);
    EXPECT_EQ(ink.g, OverlayLook::INK.g);
    EXPECT_EQ(ink.b, OverlayLook::INK.b);
    // Contrast is symmetric and spans 1 to 21.
    EXPECT_NEAR(OverlayLook::ContrastRatio(engine::Color::Black(), engine::Color::White()), 21.0, 1e-6);
    EXPECT_NEAR(OverlayLook::ContrastRatio(OverlayLook::PAPER, OverlayLook::PAPER), 1.0, 1e-6);
}

}
