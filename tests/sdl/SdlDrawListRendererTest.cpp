// Drawing a draw list with the software renderer into a surface and reading
// the pixels back: smooth shapes, clipping, tinted text and untinted emoji.
#include "engine/sdl/SdlDrawListRenderer.h"
#include "engine/sdl/ShapeTextures.h"

#include "SdlTestFonts.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class SdlDrawListRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        pictures = std::make_unique<SdlPictureSource>(sdl, *sdltest::SharedFonts());
        pictures->SetEmoji(EmojiPictures({ { "Cards", "basketball", "\U0001F3C0" } }));
        texts = std::make_unique<TextTextureCache>(sdl, rasterizer);
        renderer = std::make_unique<SdlDrawListRenderer>(sdl, *pictures, *texts);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
    void TearDown() override
    {
        renderer.reset();
        texts.reset();
        pictures.reset();
        if (sdl)
            SDL_DestroyRenderer(sdl);
        if (surface)
            SDL_FreeSurface(surface);
    }
    void Draw(const DrawList& list)
    {
        renderer->Draw(list);
        SDL_RenderPresent(sdl);
    }
    Uint32 At(int x, int y) const
    {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] & 0xFFFFFF;
    }
    int Red(int x, int y) const { return int((At(x, y) >> 16) & 0xFF); }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    TextRasterizer rasterizer { *sdltest::SharedFonts() };
    std::unique_ptr<SdlPictureSource> pictures;
    std::unique_ptr<TextTextureCache> texts;
    std::unique_ptr<SdlDrawListRenderer> renderer;
};

// A fill covers the pixels whose centres it covers, as a GL renderer fills
// them: a background that ends a hair short of the window's edge still
// reaches it, and a fill that covers no pixel centre draws nothing.
TEST_F(SdlDrawListRendererTest, FillsCoverThePixelsWhoseCentresTheyCover)
{
    struct Case {
        Rect rect;
        int firstRow, lastRow; // the rows painted in column 100; lastRow < firstRow: none
    };
    for (const Case& c : {
             Case { { 0, 0, 200, 199.99f }, 0, 199 },
             Case { { 0, 10.2f, 200, 0.6f }, 10, 10 },
             Case { { 0, 10.6f, 200, 0.8f }, 11, 10 },
             Case { { 0, 20.4f, 200, 30.3f }, 20, 50 },
         }) {
        SCOPED_TRACE(::testing::Message() << "rows from " << c.rect.y << ", " << c.rect.height << " high");
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        DrawList list;
        list.AddRect(c.rect, Color(1, 0, 0, 1));
        Draw(list);
        for (int y = 0; y < 200; ++y)
            EXPECT_EQ(Red(100, y), y >= c.firstRow && y <= c.lastRow ? 255 : 0) << "row " << y;
    }
}

// Over its budget the text cache drops the least recently used lines, but
// never one the frame being drawn uses: those would be rendered again at
// every frame.
TEST_F(SdlDrawListRendererTest, TextCacheKeepsTheLinesOfTheFrameBeingDrawn)
{
    TextTextureCache cache(sdl, rasterizer, false, 1); // every line is over budget
    cache.NewFrame();
    const SDL_Texture* two = cache.Get("two", 20).ink;
    cache.Get("one", 20);
    EXPECT_EQ(cache.Size(), 2u);
    cache.NewFrame();
    EXPECT_EQ(cache.Get("two", 20).ink, two); // kept from the last frame, not rendered again
    cache.Get("three", 20);
    EXPECT_EQ(cache.Size(), 2u); // "one" went, "two" and "three" are this frame's
    cache.NewFrame();
    cache.SetBudget(TextTextureCache::BudgetFor(540, 960));
    cache.Get("four", 20);
    EXPECT_EQ(cache.Size(), 3u); // within a real budget nothing goes
    cache.SetBudget(0);
    EXPECT_EQ(cache.Size(), 1u);
}

// A growing circle asks for a new diameter at every frame: past the budget
// the discs drawn least recently go, never one of the frame being drawn.
TEST_F(SdlDrawListRendererTest, DiscsStayWithinTheirBudgetButNotAtTheFramesCost)
{
    ShapeTextures shapes(sdl);
    shapes.NewFrame();
    SDL_Texture* corner = shapes.Disc(24);
    for (int diameter = 100; diameter <= 700; diameter += 40) {
        shapes.NewFrame();
        EXPECT_EQ(shapes.Disc(24), corner) << "at diameter " << diameter; // drawn in every frame
        ASSERT_NE(shapes.Disc(diameter), nullptr);
        EXPECT_LE(shapes.DiscBytes(), ShapeTextures::DISC_BUDGET_BYTES + size_t(diameter) * diameter * 4);
    }
    // One frame may need more than the budget: all its discs stay.
    shapes.NewFrame();
    std::vector<SDL_Texture*> frame;
    for (int diameter = 601; diameter <= 605; ++diameter)
        frame.push_back(shapes.Disc(diameter));
    for (int diameter = 601; diameter <= 605; ++diameter)
        EXPECT_EQ(shapes.Disc(diameter), frame[size_t(diameter - 601)]);
    EXPECT_GT(shapes.DiscBytes(), ShapeTextures::DISC_BUDGET_BYTES);
}

TEST(ShapeTexturesTest, DiscEdgesAreSmooth)
{
    EXPECT_EQ(ShapeTextures::DiscCoverage(40, 20, 20), 1.0f);
    EXPECT_EQ(ShapeTextures::DiscCoverage(40, 0, 0), 0.0f);
    // Along the edge the coverage takes values between empty and full.
    int partial = 0;
    for (int x = 0; x < 40; ++x) {
        float c = ShapeTextures::DiscCoverage(40, x, 2);
        if (c > 0 && c < 1)
            ++partial;
    }
    EXPECT_GE(partial, 2);
}

TEST_F(SdlDrawListRendererTest, RoundedRectHasSmoothCornersAndFullEdges)
{
    DrawList list;
    list.AddRoundedRect({ 20, 20, 160, 100 }, 30, Color(1, 0, 0, 1));
    Draw(list);
    EXPECT_EQ(Red(100, 70), 255);   // inside
    EXPECT_EQ(Red(100, 20), 255);   // middle of the top edge
    EXPECT_EQ(Red(20, 70), 255);    // middle of the left edge
    EXPECT_EQ(Red(21, 21), 0);      // the cut-off corner
    EXPECT_EQ(Red(100, 125), 0);    // below
    // On the corner's arc the colour is blended, not stepped.
    bool blended = false;
    for (int d = 0; d < 30 && !blended; ++d) {
        int r = Red(20 + d, 20 + d);
        blended = r > 0 && r < 255;
    }
    EXPECT_TRUE(blended);
}

TEST_F(SdlDrawListRendererTest, TranslucentRoundedRectHasNoSeams)
{
    DrawList list;
    list.AddRoundedRect({ 10.4f, 10.6f, 150.3f, 90.2f }, 20.5f, Color(1, 0, 0, 0.5f));
    Draw(list);
    // Every pixel of the straight middle band has the same colour: pieces
    // neither overlap (darker) nor leave gaps.
    int expected = Red(80, 55);
    EXPECT_NEAR(expected, 128, 2);
    for (int x = 12; x < 158; ++x)
        EXPECT_EQ(Red(x, 55), expected) << x;
    for (int y = 12; y < 99; ++y)
        EXPECT_EQ(Red(80, y), expected) << y;
    // Across the joins of corner pieces and fills, just inside the arcs.
    for (int x = 26; x < 145; ++x)
        EXPECT_EQ(Red(x, 28), expected) << x;
}

TEST_F(SdlDrawListRendererTest, NestedClipsIntersect)
{
    DrawList list;
    list.PushClip({ 0, 0, 100, 100 });
    list.PushClip({ 50, 50, 100, 100 });
    list.AddRect({ 0, 0, 200, 200 }, Color(1, 0, 0, 1));
    list.PopClip();
    list.AddRect({ 0, 0, 10, 10 }, Color(0, 0, 1, 1));
    list.PopClip();
    list.AddRect({ 190, 190, 10, 10 }, Color(0, 1, 0, 1));
    // Inside an empty clip nothing is drawn.
    list.PushClip({ 0, 0, 0, 0 });
    list.AddRect({ 0, 150, 40, 40 }, Color(1, 1, 1, 1));
    list.PopClip();
    Draw(list);
    EXPECT_EQ(At(75, 75), 0xFF0000u);
    EXPECT_EQ(At(40, 75), 0u);
    EXPECT_EQ(At(120, 120), 0u);
    EXPECT_EQ(At(5, 5), 0x0000FFu);
    EXPECT_EQ(At(195, 195), 0x00FF00u);
    EXPECT_EQ(At(20, 170), 0u);
}

TEST_F(SdlDrawListRendererTest, TextIsTintedButEmojiAreNot)
{
    if (!sdltest::AllFacesInstalled())
        GTEST_SKIP() << "the three fonts are not installed";
    // Both ways of colouring text: tinting white lines, and lines stored in their colour.
    for (bool pretint : { false, true }) {
        SCOPED_TRACE(pretint ? "stored in colour" : "tinted");
        renderer.reset();
        texts = std::make_unique<TextTextureCache>(sdl, rasterizer, pretint);
        renderer = std::make_unique<SdlDrawListRenderer>(sdl, *pictures, *texts);
        SDL_RenderClear(sdl);
        DrawList list;
        list.AddText("HH🏀", 40, { 10, 10, 150, 60 }, Color(0, 1, 0, 1));
        // The same line in another colour must not reuse the green one.
        list.AddText("HH🏀", 40, { 10, 110, 150, 60 }, Color(0, 0, 1, 1));
        Draw(list);
        bool green = false, orange = false, other = false, blue = false;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                Uint32 p = At(x, y);
                int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                if (r == 0 && g > 200 && b == 0 && y < 100)
                    green = true;
                else if (r == 0 && g == 0 && b > 200 && y >= 100)
                    blue = true;
                else if (r > 180 && g > 60 && g < 170 && b < 90)
                    orange = true;
                else if (x < 40 && y < 100 && p != 0 && !(r == 0 && b == 0))
                    other = true; // the letters' pixels are pure shades of the tint
            }
        }
        EXPECT_TRUE(green);
        EXPECT_TRUE(blue);
        EXPECT_TRUE(orange);
        EXPECT_FALSE(other);
    }
}

TEST_F(SdlDrawListRendererTest, HugeTextStaysWithinTextureLimits)
{
    if (!sdltest::AllFacesInstalled())
        GTEST_SKIP() << "the three fonts are not installed";
    // A pasted page of text on one line: drawn from a shrunk texture, not a failure.
    std::string text(2000, 'W');
    float width = rasterizer.Width(text, 60);
    DrawList list;
    list.AddText(text, 60, { 0, 0, width, 80 }, Color(1, 0, 0, 1));
    Draw(list);
    bool drawn = false;
    for (int x = 0; x < 100 && !drawn; ++x)
        drawn = Red(x, 40) > 0;
    EXPECT_TRUE(drawn);
    EXPECT_LE(texts->BytesUsed(), size_t(8192) * 100 * 4 + 64);
}

TEST_F(SdlDrawListRendererTest, PicturesLoadByPathAndUnload)
{
    if (!sdltest::AllFacesInstalled())
        GTEST_SKIP() << "the three fonts are not installed";
    std::optional<Picture> ball = pictures->Load("Cards\\basketball");
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->width, ball->height);
    EXPECT_FALSE(pictures->Load("Cards\\nothing"));
    DrawList list;
    list.AddPicture(ball->texture, {}, { 50, 50, 40, 40 }, Color(1, 1, 1, 1));
    Draw(list);
    int r = Red(70, 70);
    EXPECT_GT(r, 150) << "the ball's orange should be in the middle";
    pictures->Unload(ball->texture);
    EXPECT_EQ(pictures->LoadedCount(), 0u);
    // Drawing an unloaded picture draws nothing and does not crash.
    SDL_RenderClear(sdl);
    Draw(list);
    EXPECT_EQ(At(70, 70), 0u);
}

}
