// The gallery's "Framework screens" section: a button for each of the
// framework's own screens, so the ones no road of a game leads to (the
// agreement screen, the app list) can be looked at too.
#pragma once

class ScreensGallerySection {
public:
    static void Register();
};
