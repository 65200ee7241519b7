// The device plug-in's calls where no plug-in exists, and sprites made from
// textures.
#include "framework/util/VestrelTextureTools.h"
#include "framework/util/VestrelToolsPlugin.h"

#include <gtest/gtest.h>

namespace {

TEST(VestrelToolsPluginTest, WithoutAPluginTheLanguageFailsAndEveryQueryIsFalse)
{
    // The source is shared by the whole process, so it is cleared at the start, and again at the
    // end to keep "hrv" from reaching other tests.
    VestrelToolsPlugin::SetDeviceLanguageSource(nullptr);
    EXPECT_EQ(VestrelToolsPlugin::GetDeviceLanguage(), std::nullopt);
    EXPECT_EQ(VestrelToolsPlugin::GetExtendedSystemLanguage(), VestrelLanguage::Unknown);
    EXPECT_FALSE(VestrelToolsPlugin::IsHmsAvailable());
    EXPECT_FALSE(VestrelToolsPlugin::DisableDeathOnFileUriExposure());
    EXPECT_FALSE(VestrelToolsPlugin::IsAutoRotateEnabled());
    EXPECT_FALSE(VestrelToolsPlugin::IsCurrentlyPortrait());
    EXPECT_FALSE(VestrelToolsPlugin::IsCurrentlyLandscape());
    // Harmless for any duration, odd ones included.
    for (long long ms : { 0LL, -5LL, 250LL, 1LL << 40 })
        VestrelToolsPlugin::Vibrate(ms);

    // The source's text is returned unchanged by GetDeviceLanguage, while
    // GetExtendedSystemLanguage maps the same text, the three-letter ISO code for Croatian, to an
    // enum value.
    VestrelToolsPlugin::SetDeviceLanguageSource([] { return std::string("hrv"); });
    EXPECT_EQ(VestrelToolsPlugin::GetDeviceLanguage(), std::optional<std::string>("hrv"));
    EXPECT_EQ(VestrelToolsPlugin::GetExtendedSystemLanguage(), VestrelLanguage::Croatian);
    VestrelToolsPlugin::SetDeviceLanguageSource(nullptr);
}

TEST(VestrelTextureToolsTest, ASpriteCoversTheWholeTextureOrThereIsNone)
{
    EXPECT_FALSE(VestrelTextureTools::TextureToSprite(nullptr, { 0.5f, 0.5f }).IsValid());
    // One side of zero or less is enough for there to be no sprite, even when the other side is
    // positive.
    for (auto [w, h] : { std::pair { 0, 10 }, std::pair { 10, 0 }, std::pair { -3, 4 } }) {
        auto empty = std::make_shared<engine::Texture>(engine::Texture { "Cards\\empty", { 7, w, h } });
        EXPECT_FALSE(VestrelTextureTools::TextureToSprite(empty, { 0, 0 }).IsValid()) << w << "x" << h;
    }
    auto texture = std::make_shared<engine::Texture>(engine::Texture { "Cards\\Waterloo", { 7, 256, 128 } });
    // The two pivot values differ so that a mix-up of x and y would show.
    engine::Sprite sprite = VestrelTextureTools::TextureToSprite(texture, { 0.5f, 1.0f });
    ASSERT_TRUE(sprite.IsValid());
    EXPECT_EQ(sprite.texture, texture);
    // The rectangle starts at 0, 0 and takes its size, 256 by 128, from the texture; the pivot
    // does not shift it.
    EXPECT_EQ(sprite.rect, (engine::Rect { 0, 0, 256, 128 }));
    EXPECT_EQ(sprite.pivot.x, 0.5f);
    EXPECT_EQ(sprite.pivot.y, 1.0f);
}

}
