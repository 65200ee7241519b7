// Loading the sprites of a sheet through the shell platform.
#include "framework/app/SpriteCollection.h"

#include "framework/app/ShellPlatform.h"
#include "framework/app/VestrelApp.h"

// A missing sheet leaves the list empty, so GetAt then returns nullptr for every index.
SpriteCollection::SpriteCollection(const std::string& resourceRoute)
{
    std::vector<ShellPlatform::Asset> assets = ShellPlatform::Get().LoadAllAssets(resourceRoute);
    if (assets.empty()) {
        VestrelApp::AddLineToLog("[SpriteCollection] No sprite sheet at " + resourceRoute);
        return;
    }
    // Starts at 1 to pass over the sheet's image. Skipped assets leave no gap: with sprites at 1
    // and 3 only, GetAt(1) gives asset 3.
    for (std::size_t i = 1; i < assets.size(); ++i) {
        if (!assets[i].isSprite) {
            VestrelApp::AddLineToLog("[SpriteCollection] Skipping " + assets[i].name + " in " + resourceRoute
                                     + ": not a sprite");
            continue;
        }
        Sprites.push_back(assets[i].picture);
    }
}

const engine::Picture* SpriteCollection::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // Points into the vector, so it must not outlive this collection.
    return &Sprites[std::size_t(index)];
}
