// Generated textures for smooth shapes: anti-aliased discs at exact pixel
// diameters (whole for circles, quarters for rounded corners) and a white
// texture for filled rectangles that have to rotate.
#pragma once

#include <SDL.h>

#include <map>

namespace engine {

class ShapeTextures {
public:
    static constexpr int MAX_DIAMETER = 1024;

    explicit ShapeTextures(SDL_Renderer* renderer) : renderer(renderer) { }
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    // A white disc filling a `diameter` x `diameter` texture, edge coverage in
    // alpha; diameters are clamped to 2..MAX_DIAMETER.
    SDL_Texture* Disc(int diameter);
    SDL_Texture* White();

    // Edge coverage of the pixel at (x, y) of a disc of `diameter` pixels, 0..1.
    static float DiscCoverage(int diameter, int x, int y);

private:
    SDL_Renderer* renderer;
    std::map<int, SDL_Texture*> discs;
    SDL_Texture* white = nullptr;
};

}
