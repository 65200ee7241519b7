// The desktop device's clocks in scripted runs, its screen and its toasts.
#include "engine/sdl/SdlDevice.h"

#include "engine/Services.h"
#include "engine/ToastPresenter.h"

#include <gtest/gtest.h>

using engine::SdlDevice;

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

// The engine draws toasts (the app's toast component, tested with it); the
// desktop device hands each one to whatever presents them.
TEST(SdlDeviceTest, ToastGoesToTheInstalledPresenter)
{
    struct Recording : engine::ToastPresenter {
        void PresentToast(const std::string& message, bool shortToast) override
        {
            shown.push_back(message + (shortToast ? " (short)" : " (long)"));
        }
        std::vector<std::string> shown;
    } presenter;
    SdlDevice device;
    device.ShowToast("nobody presents this"); // logged only, no crash
    engine::Services::InstallToasts(&presenter);
    device.ShowToast("Copied · 已复制 📋");
    engine::Services::InstallToasts(nullptr);
    EXPECT_EQ(presenter.shown, std::vector<std::string> { "Copied · 已复制 📋 (short)" });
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
