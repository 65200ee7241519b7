// The card editor's hints: which descriptions give the year away, what
// counts as the same event, and the years no match deals.
#include "model/UserCardHints.h"

#include <gtest/gtest.h>

namespace {

using Hint = UserCardHints::Hint;

// Feeds descriptions and years to the card editor's hint functions and compares the answers
// exactly. GetHints matches a description against a set of known events held in normalized form,
// so Normalize decides what counts as the same event, and the year limits tested last decide when
// a year is not dealt. No fixture is needed, as everything is passed in as arguments.
TEST(UserCardHintsTest, HintsForACard)
{
    // The known texts go through Normalize first; a raw text with capitals or a full stop would
    // not match.
    const UserCardHints::KnownEvents known = { UserCardHints::Normalize("The Battle of Waterloo takes place"),
                                               UserCardHints::Normalize("人类首次登月") };
    struct Case {
        const char* description;
        int year;
        std::vector<Hint> hints;
    };
    // A number in the text gives the year away when it is close to it: 2003 is 5 years from 1998
    // and still hints, 2004 is 6 away and does not. The 11 of Apollo is far from 1969.
    const Case cases[] = {
        { "Our first holiday by the sea", 1998, {} },
        { "", 1998, { Hint::EmptyDescription } },
        { "  \t ", 1998, { Hint::EmptyDescription } },
        { "The 1998 World Cup in France", 1998, { Hint::YearInDescription } },
        { "Three years after 1995", 1998, { Hint::YearInDescription } },
        { "Five years before 2003", 1998, { Hint::YearInDescription } },
        { "Six years before 2004", 1998, {} },
        { "Year at the end: 1998", 1998, { Hint::YearInDescription } },
        { "Apollo 11 lands", 1969, {} },
        // A number glued to letters still tells; full-width digits too.
        { "Expo1970 opens", 1970, { Hint::YearInDescription } },
        { "１９６９年人类登月", 1969, { Hint::YearInDescription } },
        // Case, blanks and punctuation do not make another event.
        { "the battle of  WATERLOO takes place.", 1815, { Hint::SameEvent } },
        { "人类首次登月。", 1969, { Hint::SameEvent } },
        { "The battle of Waterloo is lost", 1815, {} },
        { "Moving to Mars", 2035, { Hint::YearNotDealt } },
        { "", 9999, { Hint::EmptyDescription, Hint::YearNotDealt } },
        { "A number far too long 99999999999999999999", 1998, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // Vectors are compared in order, so an empty description must be reported before a year
        // that is not dealt.
        EXPECT_EQ(UserCardHints::GetHints(c.description, c.year, known), c.hints);
    }
}

TEST(UserCardHintsTest, NormalizedTexts)
{
    // A hyphen parts words like a blank, runs of blanks become one, and those at the ends go.
    // Lower case reaches beyond ASCII, as É becomes é.
    const std::pair<const char*, const char*> cases[] = {
        { "  Rock-and-roll  is born! ", "rock and roll is born" },
        { "Rock and roll is born", "rock and roll is born" },
        { "«Élysée» opens…", "élysée opens" },
        { "“Quoted”, (bracketed)", "quoted bracketed" },
        { "我们，搬到「北京」。", "我们搬到北京" },
        { "", "" },
    };
    for (const auto& [text, normalized] : cases)
        EXPECT_EQ(UserCardHints::Normalize(text), normalized) << text;
}

TEST(UserCardHintsTest, DealtYearsAreThoseOfTheBags)
{
    // Both ends of the range 1 to 2030 are dealt; the years just outside it are not.
    EXPECT_FALSE(UserCardHints::IsDealtYear(0));
    EXPECT_TRUE(UserCardHints::IsDealtYear(1));
    EXPECT_TRUE(UserCardHints::IsDealtYear(2030));
    EXPECT_FALSE(UserCardHints::IsDealtYear(2031));
}

}
