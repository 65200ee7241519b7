# The match screen's nodes that scripts tap, for the shell tools that play a
# match by script (source it from the repository's root).
# The first gap of the timeline (the oldest end). Every placement in it is
# centred near the top, so it stays in view for the next turn.
FIRST_GAP="Canvas/TimelineArea/Timeline/Scroll/Viewport/Content/SlotSelector/Selector"
CARD_FRONT="Canvas/CardOverlay/Card/Flipper/CardFront"
CARD_BACK="Canvas/CardOverlay/Card/Flipper/CardBack"
TOUCH_AREA="Canvas/CardOverlay/ImageOverlay"
