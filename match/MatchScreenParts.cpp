// The match screen's parts: the one check of the builder's work, and the remap of a copy.
#include "match/MatchScreenParts.h"

#include "engine/scene/CloneMap.h"

#include <cassert>

// Guards the set of pointers that the match screen works through. CheckComplete asserts the parts
// a builder must supply, and Remap hands each pointer, the optional tutorial one included, to a
// CloneMap so that a copied scene refers to its own parts.
void MatchScreenParts::CheckComplete() const
{
    assert(slotContainer && scrollController && slotManager && rtViewport && infoOld && infoNew
        && "MatchScreenParts: the builder makes the timeline and its end labels");
    assert(headerPlayerName && headerPlayerColor && scoreButton && "MatchScreenParts: the builder makes the header");
    // The tutorial overlay is left out of these checks because it may be null. The text after the
    // last && is always true and only adds words to the failure message.
    assert(overlayCardController && overlayScoreController && overlayMenuController
        && "MatchScreenParts: the builder makes the card, score and menu overlays");
    assert(rightGapMark && matchOverBar && reviewMark && timelineMark
        && "MatchScreenParts: the builder makes the marks and the match-over bar");
}

void MatchScreenParts::Remap(const engine::CloneMap& map)
{
    // A pointer added to the struct needs its line here, or a copy keeps the original's part.
    map.Remap(slotContainer);
    map.Remap(scrollController);
    map.Remap(slotManager);
    map.Remap(rtViewport);
    map.Remap(headerPlayerName);
    map.Remap(headerPlayerColor);
    map.Remap(overlayCardController);
    map.Remap(overlayScoreController);
    map.Remap(overlayMenuController);
    map.Remap(overlayTutorialController);
    map.Remap(scoreButton);
    map.Remap(infoOld);
    map.Remap(infoNew);
    map.Remap(rightGapMark);
    map.Remap(matchOverBar);
    map.Remap(reviewMark);
    map.Remap(timelineMark);
}
