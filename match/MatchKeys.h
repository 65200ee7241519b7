// Keyboard play on the match screen: Up/Down (Tab/Shift-Tab) walk the focus
// ring along the gaps, Enter/Space press the focused gap, touch the card or
// the hand-over, or close the score table, M shrinks or grows the card; the
// back key closes what is open, or with nothing open pauses. Buttons take
// the keys (key navigation) only in the menu, once the match is over and in
// the tutorial, which leads every step itself.
#pragma once

class GapFocus;
class InterfaceGame;

class MatchKeys {
public:
    // The screen whose match the keys play and its gaps' focus; bound once.
    void Bind(InterfaceGame& screen, GapFocus& focus);

    // After the scene's own update: the match's keys, unless a pop-up shows
    // or a key pressed a button this frame, then the back key.
    void Update(bool popUpShown);
    // Button navigation by keys on or off, by what is open.
    void UpdateNavigation();

private:
    void HandleMatchKeys();
    void HandleBackKey(bool popUpShown);

    InterfaceGame* screen = nullptr;
    GapFocus* focus = nullptr;
};
