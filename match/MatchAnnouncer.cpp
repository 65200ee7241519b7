// The match's announcements for a screen reader.
#include "match/MatchAnnouncer.h"

#include "engine/Services.h"
#include "framework/text/TextProvider.h"
#include "model/Card.h"

namespace {

// Fills only the first occurrence of the mark; a text without the mark comes back unchanged.
std::string Replace(std::string text, const std::string& mark, const std::string& value)
{
    if (size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

void Say(const std::string& text)
{
    // An empty text never reaches the device, so callers needn't check for one.
    if (!text.empty())
        engine::Services::Device().Announce(text);
}

}

namespace MatchAnnouncer {

void AnnounceCard(const Card& card, bool initial)
{
    // Only the initial card is read with its year; for a drawn card the year stays unsaid until
    // AnnounceVerdict speaks it.
    if (initial)
        Say(TextProvider::GetText("GameInitialCard") + ": " + card.GetDescription() + " (" + card.GetYearAsString() + ")");
    else
        Say(card.GetDescription());
}

std::string VerdictText(const Card& card, bool correct, int score)
{
    std::string text = TextProvider::GetText(correct ? "AnnounceCorrect" : "AnnounceIncorrect");
    // Marks are found by name, not position, so a translation may put {1} before {0} or leave
    // either out.
    return Replace(Replace(text, "{0}", card.GetYearAsString()), "{1}", std::to_string(score));
}

void AnnounceVerdict(const Card& card, bool correct, int score) { Say(VerdictText(card, correct, score)); }

void AnnounceTurn(const std::string& text) { Say(text); }

}
