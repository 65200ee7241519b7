// Colour texts, the two colour forms, tolerant comparison and contrast colours.
#include "framework/util/VestrelColorTools.h"

#include "../app/FoundationTestSupport.h"

#include <cmath>
#include <limits>

namespace {

using engine::Color;
using engine::Color32;

TEST(VestrelColorToolsTest, TextsToColours)
{
    struct Case {
        const char* text;
        Color expected;
    };
    // Texts of the wrong length give transparent black, six digits give alpha 1. The last entry is
    // six characters read in pairs: " F" is 0F, "0 " is 00 and "0A" is 0A.
    const Case cases[] = {
        { "", Color(0, 0, 0, 0) },
        { "44F", Color(0, 0, 0, 0) },
        { "12345", Color(0, 0, 0, 0) },
        { "2ECC71", VestrelColorTools::GetColor(0x2E, 0xCC, 0x71) },
        { "2ecc71", VestrelColorTools::GetColor(0x2E, 0xCC, 0x71) },
        { "449FD880", VestrelColorTools::GetColor(0x44, 0x9F, 0xD8) }, // alpha digits ignored
        { "FFFFFF", Color(1, 1, 1, 1) },
        { " F0 0A", VestrelColorTools::GetColor(0x0F, 0x00, 0x0A) },   // blanks around the digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(VestrelColorTools::StringToColor(c.text), c.expected) << c.text;
}

TEST(VestrelColorToolsTest, StoredColoursComeBackInUpperCase)
{
    EXPECT_EQ(VestrelColorTools::ColorToString(VestrelColorTools::StringToColor("2ecc71")), "2ECC71");
    // Each channel is stored as n/255 and must print as n again although the conversion back
    // truncates; a product just below n would come out one lower.
    for (const char* text : { "449FD8", "EF4660", "555555", "474747", "000000", "FFFFFF" })
        EXPECT_EQ(VestrelColorTools::ColorToString(VestrelColorTools::StringToColor(text)), text);
}

TEST(VestrelColorToolsTest, ChannelsAreTruncatedNotRounded)
{
    // 0.5 * 255 = 127.5 becomes 127 (7F), and 0.999 * 255 = 254.7 becomes 254 (FE). For the wild
    // values below, 2.0 gives 510 or 0x1FE, which leaves FE, and -0.5 gives -127, whose low byte
    // is 81.
    EXPECT_EQ(VestrelColorTools::ColorToString(Color(0.5f, 0.999f, 0.0f)), "7FFE00");
    // The alpha comes from the second argument, 110; the colour's own 0.2 is not used.
    EXPECT_EQ(VestrelColorTools::ColorToColor32(Color(0.5f, 1.0f, 0.0f, 0.2f), 110), Color32(127, 255, 0, 110));
    // Out-of-range channels keep their low 8 bits; values without an integer give 0.
    EXPECT_EQ(VestrelColorTools::ColorToString(Color(2.0f, -0.5f, 0.0f)), "FE8100");
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(VestrelColorTools::ColorToString(Color(inf, std::nanf(""), -inf)), "000000");
}

TEST(VestrelColorToolsTest, EightBitColours)
{
    EXPECT_EQ(VestrelColorTools::StringToColor32("FFFFFF2D"), Color32(255, 255, 255, 45));
    EXPECT_EQ(VestrelColorTools::StringToColor32("ffffff2d"), Color32(255, 255, 255, 45));
    // This form needs all eight digits, so a text without alpha gives four zeros, just as a text
    // of "00000000" would.
    EXPECT_EQ(VestrelColorTools::StringToColor32("FFFFFF"), Color32(0, 0, 0, 0));
    EXPECT_TRUE(VestrelColorTools::Color32Is0000(VestrelColorTools::StringToColor32("FFFFFF")));
    EXPECT_FALSE(VestrelColorTools::Color32Is0000(Color32(0, 0, 0, 1)));
    EXPECT_EQ(VestrelColorTools::Color32ToString(Color32(0x44, 0x9F, 0xD8, 0x2D)), "449FD82D");
    // 51/255 is 0.2, and the alpha of 7 is dropped in favour of 1.
    EXPECT_EQ(VestrelColorTools::Color32ToColor(Color32(255, 0, 51, 7)), Color(1, 0, 0.2f, 1));
    // Red is the lowest byte and alpha the highest.
    EXPECT_EQ(Color32(1, 2, 3, 4).ToWord(), 0x04030201u);
}

TEST_F(FoundationTest, TextsThatAreNotHexadecimalGiveTransparentBlackAndALogLine)
{
    FoundationTestApp& started = StartApp();
    const std::size_t before = started.GetDebugLogLines().size();
    // Each text is six bytes long, the last being two three-byte UTF-8 characters, so the digits
    // fail and not the length. "    00" fails because its first pair has no digit at all.
    for (const char* bad : { "ZZZZZZ", "12G456", "#12345", "    00", "\xE4\xB8\x80\xE4\xB8\x80" })
        EXPECT_EQ(VestrelColorTools::StringToColor(bad), Color(0, 0, 0, 0)) << bad;
    EXPECT_EQ(VestrelColorTools::StringToColor32("FFFFFFXX"), Color32());
    // Five texts above and one eight-digit text make six lines. The count is taken before the
    // contrast call, which is given a bad text as well.
    EXPECT_EQ(started.GetDebugLogLines().size(), before + 6);
    // A bad background falls back to black, so white text on it.
    EXPECT_EQ(VestrelColorTools::GetSuitableContrastedColor("ZZZZZZ"), Color::White());
}

TEST(VestrelColorToolsTest, NamesCompareInAnyCase)
{
    Color colour = VestrelColorTools::StringToColor("EF4660");
    EXPECT_TRUE(VestrelColorTools::IsSameColor(colour, "ef4660"));
    EXPECT_FALSE(VestrelColorTools::IsSameColor(colour, "EF4661"));
    EXPECT_TRUE(VestrelColorTools::IsSameColor(Color32(0xEF, 0x46, 0x60, 0x2D), "ef46602d"));
    // An 8-bit colour is compared with its eight-digit text, so six digits do not match even when
    // red, green and blue agree.
    EXPECT_FALSE(VestrelColorTools::IsSameColor(Color32(0xEF, 0x46, 0x60, 0x2D), "EF4660"));
}

TEST(VestrelColorToolsTest, EqualityToleratesRoundingOnly)
{
    Color base(0.2f, 0.4f, 0.6f, 1.0f);
    // A difference of 0.000001 still counts as equal, while 0.0001 does not.
    EXPECT_TRUE(VestrelColorTools::IsSameColor(base, Color(0.200001f, 0.4f, 0.6f, 1.0f)));
    EXPECT_FALSE(VestrelColorTools::IsSameColor(base, Color(0.2001f, 0.4f, 0.6f, 1.0f)));
    EXPECT_FALSE(VestrelColorTools::IsSameColor(base, base.WithAlpha(0.99f)));

    // The base colour is listed twice, at 1 and 2, to show that the first match is returned.
    std::vector<Color> palette = { Color::White(), base, Color(0.2f, 0.4f, 0.6f, 1.0f) };
    EXPECT_EQ(VestrelColorTools::GetColorIndex(Color(0.2f, 0.4f, 0.6000001f), palette), 1);
    EXPECT_EQ(VestrelColorTools::GetColorIndex(Color::Black(), palette), -1);
    EXPECT_EQ(VestrelColorTools::GetColorIndex(base, {}), -1);
}

TEST(VestrelColorToolsTest, ReadableForegrounds)
{
    struct Case {
        const char* background;
        Color expected;
    };
    // The empty text becomes transparent black, which is treated as black, so the answer is white.
    const Case cases[] = {
        { "FFFFFF", Color::Black() }, { "000000", Color::White() }, { "EF4660", Color::Black() }, // just above 0.235
        { "449FD8", Color::Black() }, { "474747", Color::White() }, { "", Color::White() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VestrelColorTools::GetSuitableContrastedColor(c.background), c.expected) << c.background;
}

TEST(VestrelColorToolsTest, ContrastCacheKeysOnTheExactText)
{
    // The cache outlives a single test, so growth is measured instead of size. Two spellings make
    // two entries and the repeated call adds none; this holds as long as neither spelling was
    // cached earlier in the process.
    const std::size_t before = VestrelColorTools::CacheSize();
    EXPECT_EQ(VestrelColorTools::GetContrastColor("EF4660"), Color::Black());
    EXPECT_EQ(VestrelColorTools::GetContrastColor("ef4660"), Color::Black());
    EXPECT_EQ(VestrelColorTools::GetContrastColor("EF4660"), Color::Black());
    EXPECT_EQ(VestrelColorTools::CacheSize(), before + 2);

    // A cached answer is served as cached.
    VestrelColorTools::CacheAdd("cached-only", Color(0.5f, 0.5f, 0.5f));
    // The key is no colour text, so working it out would give white as for any bad background;
    // grey can come from the cache alone.
    EXPECT_EQ(VestrelColorTools::GetContrastColor("cached-only"), Color(0.5f, 0.5f, 0.5f));
    Color found;
    EXPECT_FALSE(VestrelColorTools::CacheGet("never-added", found));
}

}
