// The 9:16 canvas letterboxed into any window, and the off-screen window
// used on machines without a display.
#include "engine/sdl/SdlWindow.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using engine::SdlWindow;

namespace {

TEST(SdlWindowTest, CanvasIsLetterboxedAndCentred)
{
    // The largest 9:16 area is centred and fractions are cut off. For 1920 x 1080 the width is
    // 1080 * 9 / 16 = 607.5, so 607, and the left bar is (1920 - 607) / 2 = 656. A window without
    // width gives an empty rectangle.
    struct Case {
        int w, h;
        SDL_Rect expected;
    } cases[] = {
        { 540, 960, { 0, 0, 540, 960 } },
        { 1080, 1920, { 0, 0, 1080, 1920 } },
        { 1000, 960, { 230, 0, 540, 960 } },  // too wide: bars left and right
        { 540, 1200, { 0, 120, 540, 960 } },  // too tall: bars above and below
        { 1920, 1080, { 656, 0, 607, 1080 } },
        { 0, 500, { 0, 0, 0, 0 } },
    };
    for (const Case& c : cases) {
        SDL_Rect r = SdlWindow::Letterbox(c.w, c.h);
        // SDL_Rect has no comparison operator, so the fields are compared one by one and printed
        // on failure.
        EXPECT_TRUE(r.x == c.expected.x && r.y == c.expected.y && r.w == c.expected.w && r.h == c.expected.h)
            << c.w << "x" << c.h << " gave " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(SdlWindowTest, WithoutDisplayDrawsOffScreen)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The inner block destroys the window and its renderer before the video subsystem is shut
        // down below.
        SdlWindow window;
        SdlWindow::Options options;
        options.headless = true;
        // 270 x 480 is exactly 9:16, so the viewport fills the window without bars.
        options.width = 270;
        options.height = 480;
        ASSERT_TRUE(window.Create(options));
        EXPECT_TRUE(window.Headless());
        EXPECT_TRUE(window.Software());
        EXPECT_EQ(window.Viewport().w, 270);
        EXPECT_EQ(window.Viewport().h, 480);
        window.BeginFrame();
        SDL_SetRenderDrawColor(window.Renderer(), 255, 0, 0, 255);
        SDL_RenderFillRect(window.Renderer(), nullptr);
        std::string path = std::string(HALCYRA_BINARY_DIR) + "/sdl_window_test.png";
        EXPECT_TRUE(window.SaveScreenshot(path));
        SDL_Surface* png = IMG_Load(path.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_EQ(png->w, 270);
        EXPECT_EQ(png->h, 480);
        // A loaded PNG may have another pixel layout, such as three bytes per pixel. After
        // conversion one Uint32 is one pixel, and opaque red reads as 0xFFFF0000.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
        EXPECT_EQ(static_cast<Uint32*>(argb->pixels)[0], 0xFFFF0000u);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(png);
        // A file that cannot be written is reported by the return value.
        EXPECT_FALSE(window.SaveScreenshot("/nonexistent-folder/shot.png"));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}
