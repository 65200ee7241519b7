// The device plug-in's answers where there is no plug-in, the clipboard, and
// pictures turned into sprites.
#include "engine/NullDevice.h"
#include "engine/Services.h"
#include "framework/util/VestrelTextureTools.h"
#include "framework/util/VestrelToolsPlugin.h"

#include <gtest/gtest.h>

namespace {

TEST(VestrelToolsPluginTest, WithoutAPlugInTheLanguageFailsAndEveryQuestionIsFalse)
{
    // An empty function takes the source away. The source outlives a single test, so this one
    // clears it at the start and again at the end.
    VestrelToolsPlugin::SetDeviceLanguageSource({});
    EXPECT_EQ(VestrelToolsPlugin::GetDeviceLanguage(), "");
    EXPECT_EQ(VestrelToolsPlugin::GetExtendedSystemLanguage(), VestrelLanguage::Unknown);
    EXPECT_FALSE(VestrelToolsPlugin::IsHmsAvailable());
    EXPECT_FALSE(VestrelToolsPlugin::DisableDeathOnFileUriExposure());
    EXPECT_FALSE(VestrelToolsPlugin::IsAutoRotateEnabled());
    EXPECT_FALSE(VestrelToolsPlugin::IsCurrentlyPortrait());
    EXPECT_FALSE(VestrelToolsPlugin::IsCurrentlyLandscape());
    // There is nothing to compare here: the calls only have to return, for negative, zero and very
    // long times too.
    for (int ms : { -1, 0, 200, 1 << 30 })
        VestrelToolsPlugin::Vibrate(ms);

    // The new source counts from the next call on, so the empty answer from before was not kept.
    // The code is handed on as it is, and the extended language is derived from it.
    VestrelToolsPlugin::SetDeviceLanguageSource([] { return std::string("hrv"); });
    EXPECT_EQ(VestrelToolsPlugin::GetDeviceLanguage(), "hrv");
    EXPECT_EQ(VestrelToolsPlugin::GetExtendedSystemLanguage(), VestrelLanguage::Croatian);
    VestrelToolsPlugin::SetDeviceLanguageSource({});
}

TEST(VestrelToolsPluginTest, CopyToClipboardReachesTheDevice)
{
    // The device lives on the stack and is installed by address, so it has to be taken out again
    // before the test returns.
    engine::NullDevice device;
    engine::Services::InstallDevice(&device);
    // The Windows line break and the characters of several bytes must arrive unchanged.
    VestrelToolsPlugin::CopyToClipboard("log line 1\r\nlog line 2 · 中文");
    EXPECT_EQ(device.GetClipboardText(), "log line 1\r\nlog line 2 · 中文");
    engine::Services::InstallDevice(nullptr);
}

TEST(VestrelTextureToolsTest, ASpriteCoversTheWholePictureAndNoneComesOfNothing)
{
    EXPECT_FALSE(VestrelTextureTools::TextureToSprite(nullptr, { 0.5f, 0.5f }).IsValid());
    // A texture that exists but has no width or height gives no sprite either, just like a null
    // one.
    auto empty = std::make_shared<engine::Texture>(engine::Texture { "empty", { 7, 0, 0 } });
    EXPECT_FALSE(VestrelTextureTools::TextureToSprite(empty, { 0, 0 }).IsValid());
    auto picture = std::make_shared<engine::Texture>(engine::Texture { "cards/x.png", { 3, 120, 80 } });
    // The rectangle comes from the picture's size, 120 by 80 from the corner 0, 0, while the pivot
    // is taken over from the caller.
    engine::Sprite sprite = VestrelTextureTools::TextureToSprite(picture, { 0.5f, 1 });
    ASSERT_TRUE(sprite.IsValid());
    EXPECT_EQ(sprite.rect, (engine::Rect { 0, 0, 120, 80 }));
    EXPECT_EQ(sprite.pivot.x, 0.5f);
    EXPECT_EQ(sprite.pivot.y, 1.0f);
}

}
