// The widget gallery: a scene named "Gallery" that shows every widget with
// Latin, accented, Chinese and emoji text, for tests and for looking at.
// Other parts of the engine add their own sections (sound buttons, …) with
// AddSection before the scene is loaded.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Node;

class Gallery {
public:
    static constexpr const char* SCENE_NAME = "Gallery";

    // Registers the scene builder under "Gallery".
    static void Register();
    // Adds a section after the built-in ones: `fill` gets the section's
    // node (a vertical group sized to its children) to add widgets to.
    // A title of an existing extra section replaces it.
    static void AddSection(const std::string& title, std::function<void(Node& section)> fill);

    // Builds the gallery into a scene root (what the registered builder does).
    static void Build(Node& sceneRoot);
};

}
