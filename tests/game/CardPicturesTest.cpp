// The picture table covers every card icon and category picture with a
// distinct emoji the installed emoji font can draw.
#include "model/CardIcon.h"
#include "model/CardPictures.h"

#include "sdl/SdlTestFonts.h"

#include <gtest/gtest.h>

#include <set>

using engine::EmojiPictures;
using engine::FontStack;

namespace {

// Looks up emoji by path in the table that CardPictures::Emoji() returns and checks it from
// several sides. Two hand-written lists state which card icons and category pictures must exist,
// the model's own list of icon names is compared as well, and wrong paths must give an empty
// result. The last test goes through the table's entries and asks the shared fonts which face
// would draw them.
const EmojiPictures& Table() { return CardPictures::Emoji(); }

const char* const CARD_ICONS[] = {
    "adn", "airplane", "americanfootball", "ancient", "android", "atom", "atomic_bomb", "basketball", "berlinwall",
    "boatrace", "bodybuilding", "book", "boxing", "cannon", "caravel", "cassette", "cd", "chess", "cinemacamera",
    "circuit", "comic", "company", "construction", "cuba", "cycling", "death", "divorce", "dvd", "dove",
    "eiffeltower", "empirestate", "engaged", "evolution", "film", "flask", "formula1", "fountainpen",
    "gamecontroller", "golf", "grave", "history", "ipod", "justice", "kingdom", "lightbulb", "locomotive",
    "magazine", "menina", "microphone", "microscope", "mobilegame", "mobilemessagingapp", "money", "moonlanding",
    "motogp", "music", "olympics", "oscar", "pacifier", "paint", "paintbrushes", "pisatower", "racingflag",
    "razzie", "sculpture", "signeddocument", "soccer", "soccerworldcup", "socialwork", "spartans",
    "statueofliberty", "sydneyoperahouse", "syringe", "tajmahal", "tank", "tennis", "testtube", "ticket",
    "titanic", "skatero", "tv", "usa", "vinyl", "warplane",
};

const char* const CATEGORY_PICTURES[] = {
    "Categories\\art", "Categories\\movies", "Categories\\sciencetechnology", "Categories\\sports",
    "Categories\\celebrities", "Categories\\conflicts", "Categories\\user",
};

TEST(CardPicturesTest, EveryCardIconHasItsOwnEmoji)
{
    // Adding or removing an icon in the list means changing this number as well. The check for
    // repeats below covers the cards alone, so a category may share its emoji with a card.
    ASSERT_EQ(std::size(CARD_ICONS), 84u);
    std::set<std::string_view> seen;
    for (const char* icon : CARD_ICONS) {
        std::string path = std::string("Cards\\") + icon;
        std::string_view emoji = Table().ForPath(path);
        EXPECT_FALSE(emoji.empty()) << path;
        // The icon chooser shows all of them side by side: no two may look alike.
        EXPECT_TRUE(seen.insert(emoji).second) << path << " repeats another icon's emoji";
    }
}

// A new icon in the model needs its picture here too.
TEST(CardPicturesTest, EveryIconTheModelOffersHasAPicture)
{
    // Takes the names from the model and not from CARD_ICONS, so an icon added to the model alone
    // fails here.
    for (const std::string& icon : CardIcon::GetAllIconNames())
        EXPECT_FALSE(Table().ForPath("Cards\\" + icon).empty()) << icon;
}

TEST(CardPicturesTest, EveryCategoryPictureResolves)
{
    for (const char* path : CATEGORY_PICTURES)
        EXPECT_FALSE(Table().ForPath(path).empty()) << path;
    // 84 card icons and 7 category pictures make 91 entries. An entry added to the table but to
    // neither list breaks the equality.
    EXPECT_EQ(Table().Entries().size(), std::size(CARD_ICONS) + std::size(CATEGORY_PICTURES));
}

TEST(CardPicturesTest, ExamplesMatchTheirSubjects)
{
    EXPECT_EQ(Table().ForPath("Cards\\basketball"), "\U0001F3C0");
    EXPECT_EQ(Table().ForPath("Cards\\titanic"), "\U0001F6A2");
    // A forward slash has to find the same entry as the backslash.
    EXPECT_EQ(Table().ForPath("Cards/titanic"), "\U0001F6A2");
}

TEST(CardPicturesTest, NamesOutsideTheTableGiveNoPicture)
{
    // The paths lack the folder or the name, pair a name with the wrong folder, differ in case or
    // add a level, so only a complete, exact path may match.
    for (const char* path : { "Cards\\unicorn", "Cards\\", "basketball", "", "Categories\\basketball",
                              "Cards\\Basketball", "cards\\basketball", "Cards\\basketball\\x" })
        EXPECT_TRUE(Table().ForPath(path).empty()) << path;
}

TEST(CardPicturesTest, EmojiFontDrawsEveryPicture)
{
    FontStack* fonts = sdltest::SharedFonts();
    if (!fonts->HasFace(FontStack::Face::Emoji))
        GTEST_SKIP() << "Noto Color Emoji is not installed";
    for (const EmojiPictures::Entry& e : Table().Entries()) {
        std::string_view s = e.emoji;
        size_t pos = 0;
        // An emoji may consist of several code points. NextCodepoint moves pos past the one it
        // returns, which is what ends the loop.
        while (pos < s.size()) {
            char32_t c = FontStack::NextCodepoint(s, pos);
            // Combining code points are passed over, so the emoji face is required only for the
            // others.
            if (FontStack::IsCombining(c))
                continue;
            EXPECT_EQ(fonts->FaceFor(c), FontStack::Face::Emoji) << e.folder << "\\" << e.name;
        }
    }
}

}
