// Resources by path with a reference-counted picture cache. A loaded
// texture stays cached while anything holds it; UnloadUnusedAssets frees
// the ones nothing holds any more, and completes on a later frame (screens
// poll IsDone every frame, as they would on a phone).
#pragma once

#include "engine/Geometry.h"
#include "engine/resources/PictureSource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture in the cache; shared by everything that shows it.
struct Texture {
    std::string path;
    Picture picture;
};

// The part of a texture an image shows, with its pivot (0..1 in the rect).
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;  // texture pixels, origin at the texture's bottom-left
    Vec2 pivot;

    bool IsValid() const { return texture != nullptr; }
    explicit operator bool() const { return IsValid(); }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.texture == b.texture && a.rect == b.rect; }
};

// The result of UnloadUnusedAssets: done from a later frame on.
class AsyncOperation {
public:
    bool IsDone() const { return state && *state; }

private:
    friend class Resources;
    std::shared_ptr<bool> state;
};

class Resources {
public:
    explicit Resources(PictureSource& source);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The engine's resources while an engine lives; nullptr otherwise.
    static Resources* Instance();

    // The texture at `path` ("Cards\\basketball"), loaded once and shared;
    // nullptr (and one log line) when there is no such resource.
    std::shared_ptr<const Texture> LoadTexture(const std::string& path);
    // A sprite covering the whole texture with the given pivot; invalid when
    // the resource is missing.
    Sprite LoadSprite(const std::string& path, Vec2 pivot = { 0, 0 });
    static Sprite SpriteOf(std::shared_ptr<const Texture> texture, Vec2 pivot = { 0, 0 });

    // Starts freeing every cached texture nothing else holds; the freeing
    // happens at the next Update (the next frame).
    AsyncOperation UnloadUnusedAssets();
    // Called once per frame by the engine.
    void Update();

    bool HasPendingUnloads() const { return !pendingUnloads.empty(); }
    int CachedCount() const { return int(cache.size()); }
    bool IsCached(const std::string& path) const { return cache.count(path) > 0; }

private:
    PictureSource& source;
    std::map<std::string, std::shared_ptr<Texture>> cache;
    std::vector<std::shared_ptr<bool>> pendingUnloads;
};

}
