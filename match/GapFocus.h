// Keyboard play on the timeline: at most one shown gap wears the focus ring,
// Up/Down or Left/Right (Tab/Shift-Tab) move it from gap to gap and each move brings the
// focused gap to the centre line. The ring itself is the gap's own.
#pragma once

namespace engine {
class Node;
}
class ScrollController;
class SlotSelectorController;

class GapFocus {
public:
    // The timeline's slot container, its scroll viewport (whose middle is
    // the centre line) and its scroller; the match screen binds them once.
    void Bind(engine::Node& slotContainer, engine::Node& viewport, ScrollController& scroll);

    // Moves the ring `step` shown gaps down the timeline (up when negative),
    // stopping at the ends; the first move focuses the gap nearest the line.
    void Move(int step);
    // The gap wearing the ring; nullptr when none does.
    SlotSelectorController* GetFocused() const;
    void Clear();
    // Down, Right or Tab moves the ring one gap towards the newer end, Up,
    // Left or Shift-Tab one towards the older.
    void HandleMoveKeys();
    // Enter on the focused gap: presses it as a touch would.
    void SelectFocused();

private:
    engine::Node* slotContainer = nullptr;
    engine::Node* viewport = nullptr;
    ScrollController* scroll = nullptr;
};
