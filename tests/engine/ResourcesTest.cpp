// The picture cache: shared loads, missing paths, and unloading what
// nothing references on a later frame.
#include "TestSupport.h"

#include "engine/headless/HeadlessBackend.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

using namespace engine;

// Exercises the picture cache through a headless backend: pictures are registered there, loaded
// through the engine's resources, and judged by the load, cache and live texture counts. A held
// sprite keeps its picture alive, so an unload request drops only what nobody holds, and only once
// a frame has run. A path with no picture gives an invalid sprite and one log line naming the
// path.
TEST(ResourcesTest, UnloadsOnlyUnreferencedPicturesOnALaterFrame)
{
    HeadlessBackend backend;
    backend.Pictures().AddPicture("Cards\\basketball", 256, 128);
    backend.Pictures().AddPicture("Categories\\art");
    Resources& resources = backend.GetEngine().GetResources();

    Sprite held = resources.LoadSprite("Cards\\basketball");
    ASSERT_TRUE(held.IsValid());
    EXPECT_EQ(held.rect, (Rect { 0, 0, 256, 128 }));
    EXPECT_EQ(held.pivot, (Vec2 { 0, 0 }));
    EXPECT_EQ(resources.LoadTexture("Cards\\basketball"), held.texture) << "one shared load";
    resources.LoadTexture("Categories\\art"); // dropped at once
    // Three load calls for two paths count as 2, because the second request for the same path
    // shares the first texture.
    EXPECT_EQ(backend.Pictures().LoadCount(), 2);

    AsyncOperation op = resources.UnloadUnusedAssets();
    EXPECT_FALSE(op.IsDone());
    EXPECT_EQ(resources.CachedCount(), 2) << "nothing is freed within the asking frame";
    backend.Frame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(resources.IsCached("Cards\\basketball"));
    EXPECT_FALSE(resources.IsCached("Categories\\art"));
    EXPECT_EQ(backend.Pictures().LiveTextureCount(), 1);

    held = Sprite();
    resources.UnloadUnusedAssets();
    backend.Frame();
    EXPECT_EQ(backend.Pictures().LiveTextureCount(), 0);
}

TEST(ResourcesTest, MissingPathGivesNoPictureAndOneLine)
{
    HeadlessBackend backend;
    enginetest::LogCapture capture;
    Sprite none = backend.GetEngine().GetResources().LoadSprite("Cards\\nosuch");
    EXPECT_FALSE(none.IsValid());
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].find("Cards\\nosuch"), std::string::npos);
}
