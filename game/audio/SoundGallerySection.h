// A "Sounds" section of the widget gallery with one button per sound moment
// of the game, so the effects can be heard and checked by ear.
#pragma once

class SoundGallerySection {
public:
    static constexpr const char* TITLE = "Sounds";

    // Adds the section to the gallery; call before the gallery is loaded.
    static void Register();
};
