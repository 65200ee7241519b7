// The canvas over the whole window in any shape, and the off-screen window
// used on machines without a display.
#include "engine/sdl/SdlWindow.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::SdlWindow;

namespace {

// Four shapes, from upright 540x960 and narrow 300x700 to wide 844x390 and 1920x1080, must each
// give a viewport at 0,0 with the window's own size. A canvas held to one aspect ratio would leave
// bars and fail in at least one of them.
TEST(SdlWindowTest, CanvasTakesTheWholeWindowInEveryShape)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (auto [w, h] : { std::pair { 540, 960 }, std::pair { 844, 390 }, std::pair { 1920, 1080 }, std::pair { 300, 700 } }) {
        SdlWindow window;
        SdlWindow::Options options;
        options.headless = true;
        options.width = w;
        options.height = h;
        ASSERT_TRUE(window.Create(options));
        const SDL_Rect& v = window.Viewport();
        EXPECT_TRUE(v.x == 0 && v.y == 0 && v.w == w && v.h == h)
            << w << "x" << h << " gave " << v.x << "," << v.y << " " << v.w << "x" << v.h;
    }
}

// Draws a known colour without a display, saves it as a PNG and loads the file again, so size and
// pixels are checked on what reached the disk.
TEST(SdlWindowTest, WithoutDisplayDrawsOffScreen)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The inner block destroys the window before SDL_QuitSubSystem at the end takes the video
        // subsystem away from under it.
        SdlWindow window;
        SdlWindow::Options options;
        options.headless = true;
        options.width = 270;
        options.height = 480;
        ASSERT_TRUE(window.Create(options));
        EXPECT_TRUE(window.Headless());
        EXPECT_TRUE(window.Software());
        EXPECT_EQ(window.Viewport().w, 270);
        EXPECT_EQ(window.Viewport().h, 480);
        window.BeginFrame();
        SDL_SetRenderDrawColor(window.Renderer(), 255, 0, 0, 255);
        // A null rectangle fills the whole render target, so the first pixel of the saved picture
        // must be red too.
        SDL_RenderFillRect(window.Renderer(), nullptr);
        std::string path = std::string(HALCYRA_BINARY_DIR) + "/sdl_window_test.png";
        EXPECT_TRUE(window.SaveScreenshot(path));
        SDL_Surface* png = IMG_Load(path.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_EQ(png->w, 270);
        EXPECT_EQ(png->h, 480);
        // IMG_Load picks the pixel format from the file. Converted to ARGB8888, a pixel reads as
        // one 0xAARRGGBB number, and opaque red is 0xFFFF0000.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
        EXPECT_EQ(static_cast<Uint32*>(argb->pixels)[0], 0xFFFF0000u);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(png);
        // The folder does not exist, so the file cannot be written and the call has to report that
        // by returning false.
        EXPECT_FALSE(window.SaveScreenshot("/nonexistent-folder/shot.png"));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A GL driver that draws on the processor gives way to SDL's software
// renderer; one on a graphics chip keeps drawing, whatever it mentions.
TEST(SdlWindowTest, TellsSoftwareGlDriversFromGraphicsChips)
{
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // The AMD name contains "LLVM 15.0.6" just as the llvmpipe one does, so LLVM alone must not
    // decide. The zink name counts as software because of the llvmpipe inside its brackets, and an
    // empty name does not count as software.
    for (const Case& c : {
             Case { "llvmpipe (LLVM 15.0.6, 256 bits)", true },
             Case { "softpipe", true },
             Case { "Software Rasterizer", true },
             Case { "Google SwiftShader", true },
             Case { "GDI Generic", true },
             Case { "D3D12 (Microsoft Basic Render Driver)", true },
             Case { "zink (llvmpipe (LLVM 15.0.6, 256 bits))", true },
             Case { "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
             Case { "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false },
             Case { "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false },
             Case { "virgl (ANGLE (Intel, Mesa Intel(R) Xe Graphics (TGL GT2), OpenGL 4.6))", false },
             Case { "Apple M1", false },
             Case { "", false },
         })
        EXPECT_EQ(engine::IsSoftwareRasteriser(c.glRenderer), c.software) << '"' << c.glRenderer << '"';
}

#if defined(__linux__)
// The device nodes a graphics chip's driver opens, in a folder standing in
// for /dev: with none of them, no GL driver could draw on a chip.
TEST(SdlWindowTest, FindsAGraphicsDeviceByItsNode)
{
    namespace fs = std::filesystem;
    struct Case {
        std::vector<std::string> nodes; // a trailing slash makes a folder
        bool device;
    };
    fs::path root = fs::path(HALCYRA_BINARY_DIR) / "sdl_window_devices";
    int index = 0;
    // A dri folder without a node in it is not a device, nor are unrelated entries such as null or
    // snd.
    for (const Case& c : {
             Case { {}, false },
             Case { { "dri/" }, false },
             Case { { "null", "snd/", "input/" }, false },
             Case { { "dri/", "dri/renderD128" }, true },
             Case { { "dri/", "dri/card0" }, true },
             Case { { "nvidiactl" }, true },
             Case { { "dxg" }, true },
         }) {
        // Each case gets its own numbered folder, emptied first, so nodes left by an earlier case
        // or an interrupted run cannot count.
        fs::path devices = root / std::to_string(index++);
        fs::remove_all(devices);
        fs::create_directories(devices);
        // Nodes are made in the order listed. An ofstream does not create folders, so "dri/" has
        // to come before "dri/card0".
        for (const std::string& node : c.nodes) {
            if (node.back() == '/')
                fs::create_directories(devices / node);
            else
                std::ofstream(devices / node).put('\n');
        }
        EXPECT_EQ(engine::HasGraphicsDevice(devices.string()), c.device) << ::testing::PrintToString(c.nodes);
    }
    // A folder that is not there means no device, not an exception.
    EXPECT_FALSE(engine::HasGraphicsDevice((root / "missing").string()));
    fs::remove_all(root);
}
#endif

}
