// Card and category pictures: loaded lazily through the engine's picture cache
// and released in bulk so the engine can free them.
#include "ModelTestSupport.h"

#include "engine/resources/Resources.h"
#include "model/Tools.h"

#include <map>

namespace {

// Knows a few paths; counts loads and frees.
class FakePictures : public engine::PictureSource {
public:
    std::optional<engine::Picture> Load(const std::string& path) override
    {
        ++loads[path];
        if (path == "Cards\\missing")
            return std::nullopt;
        return engine::Picture { nextTexture++, 64, 32 };
    }
    void Unload(engine::TextureHandle) override { ++unloads; }

    std::map<std::string, int> loads;
    int unloads = 0;
    engine::TextureHandle nextTexture = 1;
};

class PicturesTest : public modeltest::AppFixture {
protected:
    FakePictures pictures;
    engine::Resources resources { pictures };
};

TEST_F(PicturesTest, CardPictureIsLoadedOnceOnFirstRequest)
{
    Card card("x", "tennis", Category::Id::Sports, std::string(), true);
    EXPECT_TRUE(pictures.loads.empty());
    const engine::Sprite& icon = card.GetIcon();
    ASSERT_TRUE(icon.IsValid());
    EXPECT_EQ(icon.texture->path, "Cards\\tennis");
    EXPECT_EQ(icon.rect.width, 64);
    EXPECT_EQ(icon.pivot, (engine::Vec2 { 0, 0 }));
    card.GetIcon();
    EXPECT_EQ(pictures.loads["Cards\\tennis"], 1);

    Card missing("y", "missing", Category::Id::Sports, std::string(), true);
    EXPECT_FALSE(missing.GetIcon().IsValid());
    EXPECT_FALSE(missing.GetIcon().IsValid());
    EXPECT_EQ(pictures.loads["Cards\\missing"], 1); // not asked again every frame
}

TEST_F(PicturesTest, CategoryPictureUsesItsResourcePath)
{
    Category war(Category::Id::WarAndPeace, "War", "", engine::Color());
    ASSERT_TRUE(war.GetIcon().IsValid());
    EXPECT_EQ(war.GetIcon().texture->path, "Categories\\conflicts");
    war.UnloadIcon();
    resources.UnloadUnusedAssets();
    resources.Update();
    EXPECT_EQ(resources.CachedCount(), 0); // the category held the only reference
    EXPECT_TRUE(war.GetIcon().IsValid());  // and asks again after unloading
    EXPECT_EQ(pictures.loads["Categories\\conflicts"], 2);
}

TEST_F(PicturesTest, FreeResourcesLetsTheEngineUnloadAllButTheTutorialPictures)
{
    StartApp();
    Config().SetNumRounds(5);
    CardList deck = Bags().CreateMatchDeck(Config());
    for (const auto& card : deck)
        card->GetIcon();
    Bags().GetCategory(Category::Id::Art)->GetIcon();
    CardList tutorial = Bags().CreateTutorialDeck();
    tutorial[1]->GetIcon(); // "ipod"; the tutorial keeps its pictures
    int cached = resources.CachedCount();
    ASSERT_GT(cached, 1);

    Bags().FreeResources();
    std::optional<engine::AsyncOperation> unload = Tools::UnloadResources();
    ASSERT_TRUE(unload.has_value());
    EXPECT_FALSE(unload->IsDone());
    resources.Update(); // the next frame
    EXPECT_TRUE(unload->IsDone());
    // Only the tutorial card's picture is still held.
    EXPECT_EQ(resources.CachedCount(), 1);
    EXPECT_TRUE(resources.IsCached("Cards\\ipod"));
    EXPECT_EQ(pictures.unloads, cached - 1);
    // Asking again loads again.
    EXPECT_TRUE(deck[0]->GetIcon().IsValid());
}

TEST(PicturesWithoutEngineTest, NoResourcesMeansNoPictureAndNothingToWaitFor)
{
    Card card("x", "tennis", Category::Id::Sports, std::string(), true);
    EXPECT_FALSE(card.GetIcon().IsValid());
    EXPECT_FALSE(Tools::UnloadResources().has_value());
}

}
