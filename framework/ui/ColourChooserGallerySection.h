// The gallery's "Colour chooser" section: buttons that open the colour
// chooser on the given colours, without and with the tab header, some of the
// colours excluded, and a line that tells what the chooser answered.
#pragma once

#include "engine/Color.h"

#include <vector>

class ColourChooserGallerySection {
public:
    static constexpr const char* TITLE = "Colour chooser";
    // Entries 2 and 5 of the list are shown excluded (when the list has them).
    static void Register(std::vector<engine::Color> colours);
};
