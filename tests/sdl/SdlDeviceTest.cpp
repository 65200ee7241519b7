// The desktop device's clocks in scripted runs and its toasts.
#include "engine/sdl/SdlDevice.h"
#include "engine/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::SdlDevice;
using engine::Services;

namespace {

TEST(SdlDeviceTest, FixedStepClocksAdvanceExactly)
{
    SdlDevice device;
    device.SetFixedStep(0.25f);
    for (int i = 0; i < 8; ++i)
        device.BeginFrame(i % 2 == 0);
    EXPECT_FLOAT_EQ(device.DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(device.RealtimeSinceStartup(), 2.0);
}

TEST(SdlDeviceTest, ToastGoesToTheInstalledPresenter)
{
    SdlDevice device;
    device.ShowToast("nobody listens"); // no presenter: logged, nothing breaks
    std::vector<std::string> shown;
    Services::InstallToastPresenter([&](const std::string& text) { shown.push_back(text); });
    device.ShowToast("Copied · 已复制 📋");
    Services::InstallToastPresenter(nullptr);
    device.ShowToast("after removal");
    EXPECT_EQ(shown, std::vector<std::string> { "Copied · 已复制 📋" });
}

TEST(SdlDeviceTest, ScreenIsTheCanvasArea)
{
    SdlDevice device;
    device.SetScreenSize(540, 960, 2.0f);
    EXPECT_EQ(device.ScreenWidth(), 540);
    EXPECT_EQ(device.ScreenHeight(), 960);
    engine::SafeArea area = device.GetSafeArea();
    EXPECT_EQ(area.width, 540);
    EXPECT_EQ(area.height, 960);
    // Without a window the clipboard still keeps what was copied.
    device.SetClipboardText("1492");
    EXPECT_EQ(device.GetClipboardText(), "1492");
}

}
