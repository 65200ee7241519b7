// The sprites of one sprite sheet, loaded by resource path, in sheet order.
#pragma once

#include "engine/resources/PictureSource.h"

#include <string>
#include <vector>

class SpriteCollection {
public:
    // Loads every asset at `resourceRoute`: the first (the sheet's own image)
    // is skipped, the sprites that follow are kept in load order.
    explicit SpriteCollection(const std::string& resourceRoute);

    const std::vector<engine::Picture>& GetSprites() const { return Sprites; }
    int GetCount() const { return int(Sprites.size()); }
    // The sprite at `index`, or nullptr when index is negative or not below
    // the count.
    const engine::Picture* GetAt(int index) const;

private:
    std::vector<engine::Picture> Sprites;
};
