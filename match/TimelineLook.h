// Builds the match screen's timeline in code: a vertical scroll view with a
// line down its middle, the centre line the glide aims at, the "Older" and
// "More recent" labels, the four slot templates (spacer, card on the left,
// card on the right, gap) and the SlotManager and ScrollController wired to
// them. The card slots are rounded panels in the category colour with the
// icon and the description, the year in a white circle on the line; gaps
// are rings in the current player's colour.
#pragma once

#include "engine/Color.h"

namespace engine {
class Node;
class ScrollView;
}
class ScrollController;
class SlotListener;
class SlotManager;

struct TimelineParts {
    engine::Node* root = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    // The scroll viewport (rtViewport of the match screen).
    engine::Node* viewport = nullptr;
    engine::Node* slotContainer = nullptr;
    engine::Node* middleLine = nullptr;
    engine::Node* infoOld = nullptr;
    engine::Node* infoNew = nullptr;
    // Holder of the switched-off templates.
    engine::Node* templates = nullptr;
    SlotManager* slotManager = nullptr;
    ScrollController* scrollController = nullptr;
};

namespace TimelineLook {

// Names of the nodes, for the match screen and for tests.
inline constexpr const char* ROOT_NAME = "Timeline";
inline constexpr const char* EMPTY_NAME = "SlotEmpty";
inline constexpr const char* LEFT_CARD_NAME = "SlotCardLeft";
inline constexpr const char* RIGHT_CARD_NAME = "SlotCardRight";
inline constexpr const char* SELECTOR_NAME = "SlotSelector";

// Heights of the slots (UI units). A gap as tall as the 100 units the
// spacers leave free puts the first gap exactly on the centre line.
inline constexpr float CARD_SLOT_HEIGHT = 260;
inline constexpr float SELECTOR_SLOT_HEIGHT = 100;
// Across a wide window a card slot is this wide (a gap as wide as
// SELECTOR_SLOT_HEIGHT); its panel, wider than the slot, alternates above
// and below the spine.
inline constexpr float ACROSS_CARD_SLOT_WIDTH = 124;

// The timeline stretched over `parent` (place and size the parent as the
// screen needs). `listener` hears the selections; it may be set later on
// the SlotManager.
TimelineParts Build(engine::Node& parent, SlotListener* listener = nullptr);

// The templates alone, under `holder` (which should be switched off).
engine::Node& BuildEmptyTemplate(engine::Node& holder);
engine::Node& BuildCardTemplate(engine::Node& holder, bool left);
engine::Node& BuildSelectorTemplate(engine::Node& holder);

// A slot's parts placed for the timeline's direction (down, or `across`).
void PlaceCardSlot(engine::Node& slot, bool left, bool across);
void PlaceSelectorSlot(engine::Node& slot, bool across);

// Turns a built timeline (its root, as Build returns it) to run across a
// wide window or down a tall one: the scroll view's axis, the centre line,
// the end labels, the templates and every slot on it, keeping the match's
// slots, their states and the scroll level of the slot in view. When it
// already runs that way only the end spacers' lengths follow the view (the
// canvas took another size). Build attaches it as the root's shape rule
// (across whenever the canvas is wider than tall).
void SetAxis(engine::Node& root, bool across);

}
