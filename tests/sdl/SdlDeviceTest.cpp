// The desktop device's clocks in scripted runs and its toasts.
#include "engine/sdl/SdlDevice.h"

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

TEST(SdlDeviceTest, ToastShowsThenFadesAndGoes)
{
    SdlDevice device;
    device.SetFixedStep(0.05f);
    device.ShowToast("Copied · 已复制 📋");
    EXPECT_EQ(device.ToastText(), "Copied · 已复制 📋");
    EXPECT_FLOAT_EQ(device.ToastAlpha(), 1.0f);
    float last = 1.0f;
    bool faded = false;
    for (float t = 0; t < SdlDevice::TOAST_SECONDS - 0.01f; t += 0.05f) {
        device.BeginFrame(false);
        float a = device.ToastAlpha();
        EXPECT_LE(a, last);
        faded = faded || (a > 0 && a < 1);
        last = a;
    }
    EXPECT_TRUE(faded) << "the toast should fade out, not vanish";
    device.BeginFrame(false);
    EXPECT_EQ(device.ToastAlpha(), 0.0f);
    EXPECT_TRUE(device.ToastText().empty());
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
