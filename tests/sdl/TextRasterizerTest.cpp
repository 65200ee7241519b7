// Measuring and rendering mixed-script lines: what is measured is what is
// drawn, emoji keep their colours, and every script shares one line height.
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/sdl/TextRasterizer.h"

#include "SdlTestFonts.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::TextRasterizer;

namespace {

class TextRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!sdltest::AllFacesInstalled())
            GTEST_SKIP() << "the three fonts are not installed";
    }
    TextRasterizer rasterizer { *sdltest::SharedFonts() };
};

Uint32 PixelAt(SDL_Surface* s, int x, int y)
{
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST_F(TextRasterizerTest, MixedLineIsAsWideAsItsPieces)
{
    float latin = rasterizer.Width("Año ", 40);
    float chinese = rasterizer.Width("中文", 40);
    float emoji = rasterizer.Width("🏀", 40);
    EXPECT_GT(latin, 0);
    EXPECT_GT(chinese, 0);
    // An emoji is about one em wide at any size, not the width of its big bitmap.
    EXPECT_NEAR(emoji, 40 * 136.0f / 109.0f, 2.0f);
    EXPECT_NEAR(rasterizer.Width("Año 中文🏀", 40), latin + chinese + emoji, 0.01f);

    TextRasterizer::Line line = rasterizer.Render("Año 中文🏀", 40);
    EXPECT_EQ(line.width, int(std::ceil(latin + chinese + emoji)));
    EXPECT_EQ(line.height, rasterizer.LineHeight(40));
}

TEST_F(TextRasterizerTest, EveryScriptKeepsTheLineHeight)
{
    int height = rasterizer.LineHeight(32);
    for (const char* text : { "Hello", "Águila", "你好世界", "🏀🚢", "Mix 中 🏀" })
        EXPECT_EQ(rasterizer.Render(text, 32).height, height) << text;
}

TEST_F(TextRasterizerTest, GlyphInkIsWhiteAndEmojiKeepTheirColour)
{
    TextRasterizer::Line line = rasterizer.Render("Hi🏀", 48);
    ASSERT_TRUE(line.ink);
    ASSERT_TRUE(line.colour);
    bool inked = false, orange = false;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            Uint32 ink = PixelAt(line.ink.get(), x, y);
            if ((ink >> 24) > 0) {
                inked = true;
                // Straight alpha: the colour is white at every coverage, or tinting leaves dark fringes.
                EXPECT_EQ(ink & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
            }
            Uint32 c = PixelAt(line.colour.get(), x, y);
            int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            if ((c >> 24) == 255 && r > 180 && g > 60 && g < 160 && b < 80)
                orange = true;
        }
    }
    EXPECT_TRUE(inked);
    EXPECT_TRUE(orange) << "the basketball lost its colour";
    EXPECT_FALSE(rasterizer.Render("plain", 48).colour);
}

TEST_F(TextRasterizerTest, MeasurerScalesOneMeasurementToEverySize)
{
    engine::SdlTextMeasurer measurer(rasterizer);
    float at100 = measurer.Width("Timeline 时间线 🏀", 100);
    EXPECT_NEAR(measurer.Width("Timeline 时间线 🏀", 50), at100 / 2, 0.001f);
    EXPECT_NEAR(at100, rasterizer.Width("Timeline 时间线 🏀", 100), 0.001f);
    EXPECT_NEAR(measurer.LineHeight(20) * 5, measurer.LineHeight(100), 0.001f);
    EXPECT_EQ(measurer.Width("", 40), 0);
    EXPECT_EQ(measurer.Width("x", 0), 0);
    // Broken bytes are measured as the replacement character, never skipped.
    EXPECT_NEAR(measurer.Width("a\xFF", 40), measurer.Width("a\uFFFD", 40), 0.001f);
}

}
