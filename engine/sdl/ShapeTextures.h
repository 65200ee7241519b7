// Generated textures for smooth shapes: anti-aliased discs at exact pixel
// diameters (whole for circles, quarters for rounded corners) and a white
// texture for filled rectangles that have to rotate. Animations ask for a
// new diameter at each frame: past a budget, the discs drawn least recently
// go.
#pragma once

#include <SDL.h>

#include <map>

namespace engine {

class ShapeTextures {
public:
    static constexpr int MAX_DIAMETER = 1024;

    // Discs kept for sizes no longer drawn, at most; the discs of the frame
    // being drawn always stay.
    static constexpr size_t DISC_BUDGET_BYTES = 4u << 20;

    explicit ShapeTextures(SDL_Renderer* renderer) : renderer(renderer) { }
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    // A white disc filling a `diameter` x `diameter` texture, edge coverage in
    // alpha; diameters are clamped to 2..MAX_DIAMETER.
    SDL_Texture* Disc(int diameter);
    SDL_Texture* White();
    // Starts a frame: discs asked for from now on are this frame's.
    void NewFrame() { ++frame; }
    size_t DiscBytes() const { return discBytes; }

    // Edge coverage of the pixel at (x, y) of a disc of `diameter` pixels, 0..1.
    static float DiscCoverage(int diameter, int x, int y);

private:
    SDL_Renderer* renderer;
    struct StoredDisc {
        SDL_Texture* texture = nullptr;
        unsigned frame = 0; // the last frame it was drawn in
    };
    void EvictDiscs();

    std::map<int, StoredDisc> discs;
    size_t discBytes = 0;
    unsigned frame = 0;
    SDL_Texture* white = nullptr;
};

}
