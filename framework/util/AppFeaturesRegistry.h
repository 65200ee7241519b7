// The game registers how its AppFeatures are made; the framework makes them.
#pragma once

#include <functional>
#include <memory>

class AppFeatures;

class AppFeaturesRegistry {
public:
    // A new instance of the game's AppFeatures class, from the factory the game
    // registered; nullptr when none is registered.
    static std::unique_ptr<AppFeatures> CreateSpecificAppFeatures();
    static void RegisterAppFeaturesFactory(std::function<std::unique_ptr<AppFeatures>()> factory);
};
