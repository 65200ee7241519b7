// The start every entry point shares, in the order they take it: the scenes
// registered and the first one chosen, the backend told the game's product
// and pictures, then the application object created on a node that every
// scene load leaves alone and the first scene loaded. What differs between
// the window and the page (the store, when the sounds are made, who runs
// the frames) stays with each entry point.
#pragma once

#include "game/HalcyraProduct.h"
#include "model/CardPictures.h"

#include <string>

class GameStart {
public:
    // Registers every scene (once) and answers the scene to open first:
    // `requested` when given, else the start screen; "" when `requested`
    // names no scene.
    static std::string FirstScene(const std::string& requested);

    // What a backend (the window's or the page's) is told before the engine
    // starts: the product it reports and the emoji its pictures are drawn with.
    template <class Backend>
    static void PrepareBackend(Backend& backend)
    {
        backend.Device().SetProduct(HalcyraProduct());
        backend.Pictures().SetEmoji(CardPictures::Emoji());
    }

    // Needs the engine: creates the game's application object on its own
    // node and loads `firstScene`.
    static void OpenFirstScene(const std::string& firstScene);
};
