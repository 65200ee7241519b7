// Per-glyph font choice, run splitting and UTF-8 decoding of the font stack.
#include "engine/sdl/FontStack.h"

#include "SdlTestFonts.h"

#include <gtest/gtest.h>

#include <vector>

using engine::FontStack;
using Face = engine::FontStack::Face;

namespace {

TEST(FontStackTest, PreferredFaceFollowsTheScript)
{
    struct Case {
        char32_t c;
        Face face;
    } cases[] = {
        { U'A', Face::Latin }, { U'\u00E9', Face::Latin }, { U'\u00F1', Face::Latin }, { U'\u20AC', Face::Latin },
        { U'\u201C', Face::Latin }, { U'\u4E2D', Face::Cjk }, { U'\u3002', Face::Cjk }, { U'\uFF0C', Face::Cjk },
        { U'\u3042', Face::Cjk }, { U'\U00020000', Face::Cjk }, { U'\U0001F3C0', Face::Emoji },
        { U'\u26BD', Face::Emoji }, { U'\u2B50', Face::Emoji }, { U'\U0001F1E8', Face::Emoji },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontStack::PreferredFace(c.c), c.face) << std::hex << uint32_t(c.c);
}

TEST(FontStackTest, GlyphsMissingFromThePreferredFaceComeFromAnother)
{
    FontStack* fonts = sdltest::SharedFonts();
    if (!sdltest::AllFacesInstalled())
        GTEST_SKIP() << "the three fonts are not installed";
    struct Case {
        char32_t c;
        Face face;
    } cases[] = {
        { U'A', Face::Latin },
        { U'\u4E2D', Face::Cjk },
        { U'\U0001F3C0', Face::Emoji },
        // Arrows are Latin punctuation, but Open Sans has none; the CJK font does.
        { U'\u2192', Face::Cjk },
        // A check mark sits among the pictographs, yet only the CJK font draws it.
        { U'\u2713', Face::Cjk },
        // The soccer ball is in both the CJK and the emoji font: colour wins.
        { U'\u26BD', Face::Emoji },
    };
    for (const Case& c : cases)
        EXPECT_EQ(fonts->FaceFor(c.c), c.face) << std::hex << uint32_t(c.c);
}

TEST(FontStackTest, OneLineMixingScriptsSplitsIntoRuns)
{
    FontStack* fonts = sdltest::SharedFonts();
    if (!sdltest::AllFacesInstalled())
        GTEST_SKIP() << "the three fonts are not installed";
    using Runs = std::vector<FontStack::Run>;
    struct Case {
        const char* text;
        Runs runs;
    } cases[] = {
        { "", {} },
        { "Año", { { Face::Latin, "Año" } } },
        { "Año 中文 🏀!", { { Face::Latin, "Año " }, { Face::Cjk, "中文" }, { Face::Latin, " " }, { Face::Emoji, "🏀" },
                             { Face::Latin, "!" } } },
        // A family joined by zero-width joiners, a flag, a skin tone and a
        // variation selector each stay one emoji run.
        { "a👨\u200D👩\u200D👧b", { { Face::Latin, "a" }, { Face::Emoji, "👨\u200D👩\u200D👧" }, { Face::Latin, "b" } } },
        { "🇨🇺🇫🇷", { { Face::Emoji, "🇨🇺🇫🇷" } } },
        { "👍🏽 ✈\uFE0F", { { Face::Emoji, "👍🏽" }, { Face::Latin, " " }, { Face::Emoji, "✈\uFE0F" } } },
        // Broken bytes become the replacement character inside the Latin run.
        { "a\xFF" "b", { { Face::Latin, "a\uFFFDb" } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(fonts->SplitRuns(c.text), c.runs) << c.text;
}

TEST(FontStackTest, DecodingRejectsMalformedUtf8)
{
    struct Case {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        { "A\xC3\xA9", U"A\u00E9" },
        { "\xE4\xB8\xAD", U"\u4E2D" },
        { "\xF0\x9F\x8F\x80", U"\U0001F3C0" },
        { "\xC0\x80", U"\uFFFD\uFFFD" },           // overlong NUL
        { "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD" }, // surrogate half
        { "\xE4\xB8", U"\uFFFD\uFFFD" },           // cut short
        { "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD" }, // beyond U+10FFFF
        { "\x80z", U"\uFFFDz" },
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        size_t pos = 0;
        while (pos < c.bytes.size())
            decoded += FontStack::NextCodepoint(c.bytes, pos);
        EXPECT_EQ(decoded, c.expected) << c.bytes;
        std::string reencoded;
        for (char32_t cp : decoded)
            FontStack::AppendUtf8(reencoded, cp);
        size_t p = 0;
        std::u32string again;
        while (p < reencoded.size())
            again += FontStack::NextCodepoint(reencoded, p);
        EXPECT_EQ(again, decoded) << "round trip of " << c.bytes;
    }
}

TEST(FontStackTest, FacesOpenWhenAGlyphFirstAsksForThem)
{
    if (!sdltest::AllFacesInstalled())
        GTEST_SKIP() << "the three fonts are not installed";
    FontStack fonts;
    ASSERT_TRUE(fonts.Open());
    // Latin text needs nothing but the Latin face.
    EXPECT_TRUE(fonts.IsFaceOpen(Face::Latin));
    EXPECT_EQ(fonts.SplitRuns("Single player").size(), 1u);
    // A variation selector met alone draws nothing in any face: no face is opened to find that out.
    EXPECT_EQ(fonts.FaceFor(U'\uFE0F'), Face::Latin);
    EXPECT_EQ(fonts.FaceFor(U'\u200D'), Face::Latin);
    ASSERT_NE(fonts.Get(Face::Latin, 40), nullptr);
    EXPECT_FALSE(fonts.IsFaceOpen(Face::Cjk));
    EXPECT_FALSE(fonts.IsFaceOpen(Face::Emoji));
    // A Chinese glyph opens the Chinese face, an emoji the emoji face.
    EXPECT_EQ(fonts.FaceFor(U'\u4E2D'), Face::Cjk);
    EXPECT_TRUE(fonts.IsFaceOpen(Face::Cjk));
    EXPECT_FALSE(fonts.IsFaceOpen(Face::Emoji));
    EXPECT_NE(fonts.Get(Face::Emoji, 30), nullptr);
    EXPECT_TRUE(fonts.IsFaceOpen(Face::Emoji));
    // Every size of a face reads the one mapped file, and a font keeps working
    // after others of its face were opened and closed.
    TTF_Font* small = fonts.Get(Face::Cjk, 18);
    ASSERT_NE(small, nullptr);
    for (int size = 19; size < 80; ++size)
        fonts.Get(Face::Cjk, size);
    int w = 0, h = 0;
    TTF_Font* again = fonts.Get(Face::Cjk, 18);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TTF_SizeUTF8(again, "中文", &w, &h), 0);
    EXPECT_GT(w, 18);
    fonts.Close();
    EXPECT_FALSE(fonts.IsFaceOpen(Face::Latin));
}

// Animations ask for a new size at every frame: only the recently used sizes
// stay open, and a size in use all along is never the one closed.
TEST(FontStackTest, OpenSizesStayFewAndTheRecentlyUsedOnesStay)
{
    if (!sdltest::AllFacesInstalled())
        GTEST_SKIP() << "the three fonts are not installed";
    FontStack fonts;
    ASSERT_TRUE(fonts.Open());
    TTF_Font* body = fonts.Get(Face::Latin, 20);
    ASSERT_NE(body, nullptr);
    for (int size = 21; size < 120; ++size) {
        ASSERT_NE(fonts.Get(size % 2 ? Face::Latin : Face::Cjk, size), nullptr);
        EXPECT_EQ(fonts.Get(Face::Latin, 20), body) << "after size " << size;
        EXPECT_LE(fonts.OpenSizes(), FontStack::MAX_OPEN_SIZES);
    }
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(body, "Single player", &w, &h), 0);
    EXPECT_GT(w, 20);
}

// Japanese and Chinese write 直 and 骨 with different strokes: the stack
// draws Han characters in the face of the current script, switching live.
TEST(FontStackTest, TheJapaneseScriptDrawsHanCharactersInTheJapaneseFace)
{
    if (!sdltest::AllFacesInstalled())
        GTEST_SKIP() << "the three fonts are not installed";
    FontStack fonts;
    ASSERT_TRUE(fonts.Open());
    auto pixels = [&](const char* text) {
        TTF_Font* font = fonts.Get(Face::Cjk, 64);
        EXPECT_NE(font, nullptr);
        SDL_Surface* surface = TTF_RenderUTF8_Shaded(font, text, SDL_Color { 255, 255, 255, 255 }, SDL_Color { 0, 0, 0, 255 });
        EXPECT_NE(surface, nullptr);
        std::vector<unsigned char> bytes;
        for (int y = 0; surface && y < surface->h; ++y) {
            const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
            bytes.insert(bytes.end(), row, row + surface->w);
        }
        SDL_FreeSurface(surface);
        return bytes;
    };
    EXPECT_FALSE(fonts.SetScript(engine::TextScript::Latin));
    EXPECT_STREQ(fonts.GetCjkFamily(), "Noto Sans CJK SC");
    std::vector<unsigned char> chinese = pixels("直骨");
    EXPECT_STREQ(TTF_FontFaceFamilyName(fonts.Get(Face::Cjk, 64)), "Noto Sans CJK SC");

    EXPECT_TRUE(fonts.SetScript(engine::TextScript::Japanese));
    EXPECT_FALSE(fonts.SetScript(engine::TextScript::Japanese));
    EXPECT_FALSE(fonts.IsFaceOpen(Face::Cjk));
    std::vector<unsigned char> japanese = pixels("直骨");
    EXPECT_STREQ(TTF_FontFaceFamilyName(fonts.Get(Face::Cjk, 64)), "Noto Sans CJK JP");
    EXPECT_EQ(fonts.FaceFor(U'\u3042'), Face::Cjk);
    EXPECT_NE(chinese, japanese);

    EXPECT_TRUE(fonts.SetScript(engine::TextScript::SimplifiedChinese));
    EXPECT_EQ(pixels("直骨"), chinese);
}

TEST(FontStackTest, MissingFontFolderLeavesNoFaceButStillChoosesLatin)
{
    FontStack empty;
    EXPECT_FALSE(empty.Open("/nonexistent-font-folder"));
    EXPECT_EQ(empty.FaceFor(U'\u4E2D'), Face::Latin);
    EXPECT_EQ(empty.Get(Face::Cjk, 20), nullptr);
    EXPECT_EQ(empty.SplitRuns("中a").size(), 1u);
}

}
