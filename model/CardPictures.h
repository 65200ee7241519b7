// The emoji each card icon and category picture is drawn with: one row per
// picture, the card icons in the order of the icon chooser. The window and
// the page draw the game's pictures from this table.
#pragma once

#include "engine/resources/EmojiPictures.h"

class CardPictures {
public:
    // Every card icon ("Cards\\<icon name>") and category picture
    // ("Categories\\<picture name>") with its emoji.
    static const engine::EmojiPictures& Emoji();
};
