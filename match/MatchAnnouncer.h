// What a screen reader says during a match, in the current language: the
// card drawn, the verdict with the card's year and the score it leaves, and
// whose turn it is. The device passes it on (the page's live region; nothing
// where no screen reader follows the game).
#pragma once

#include <string>

class Card;

namespace MatchAnnouncer {

// The card just shown: its text; the initial card with its year, as it shows it.
void AnnounceCard(const Card& card, bool initial);
// "Correct! The year is 1969. Score: 3."
void AnnounceVerdict(const Card& card, bool correct, int score);
// The hand-over as the overlay reads it.
void AnnounceTurn(const std::string& text);

// The verdict's words (for the tests): {0} the year, {1} the score.
std::string VerdictText(const Card& card, bool correct, int score);

}
