// The picture cache.
#include "engine/resources/Resources.h"

#include "engine/Log.h"

namespace engine {

namespace {
Resources* instance = nullptr;
}

Resources::Resources(PictureSource& s) : source(s)
{
    // The first instance stays the global one; a second one created meanwhile works but is not
    // returned by Instance().
    if (!instance)
        instance = this;
}

Resources::~Resources()
{
    // Frees the textures whether or not a sprite still holds them, so nothing may be drawn from
    // them afterwards.
    for (auto& [path, texture] : cache)
        source.Unload(texture->picture.texture);
    if (instance == this)
        instance = nullptr;
}

Resources* Resources::Instance() { return instance; }

std::shared_ptr<const Texture> Resources::LoadTexture(const std::string& path)
{
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    // A failed load is not cached, so asking again for a missing path goes to the source and logs
    // again.
    std::optional<Picture> picture = source.Load(path);
    if (!picture) {
        Log("Resource not found: " + path);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(Texture { path, *picture });
    cache[path] = texture;
    return texture;
}

Sprite Resources::SpriteOf(std::shared_ptr<const Texture> texture, Vec2 pivot)
{
    Sprite sprite;
    if (!texture)
        return sprite;
    sprite.rect = { 0, 0, float(texture->picture.width), float(texture->picture.height) };
    sprite.pivot = pivot;
    // Moved last, because the rect above still reads the picture's size through the pointer.
    sprite.texture = std::move(texture);
    return sprite;
}

Sprite Resources::LoadSprite(const std::string& path, Vec2 pivot)
{
    return SpriteOf(LoadTexture(path), pivot);
}

AsyncOperation Resources::UnloadUnusedAssets()
{
    AsyncOperation op;
    op.state = std::make_shared<bool>(false);
    pendingUnloads.push_back(op.state);
    return op;
}

void Resources::Update()
{
    if (pendingUnloads.empty())
        return;
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the cache is the only holder left, so no sprite can still refer to
        // the handle being freed.
        if (it->second.use_count() == 1) {
            source.Unload(it->second->picture.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    // One sweep completes every request made since the last Update; each flag is shared with the
    // AsyncOperation its caller polls.
    for (auto& state : pendingUnloads)
        *state = true;
    pendingUnloads.clear();
}

}
