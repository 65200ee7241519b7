// UTF-8 handling, colour mark-up, line breaking and shrink-to-fit.
#include "engine/text/ApproximateTextMeasurer.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::vector<std::string> LineTexts(const TextBlock& block)
{
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines) {
        std::string text;
        for (const TextRun& run : line.runs)
            text += run.text;
        lines.push_back(text);
    }
    return lines;
}

TextBlock Wrap(const std::string& text, float width, float size = 10)
{
    TextSettings s;
    s.fontSize = size;
    s.maxWidth = width;
    return TextLayout::Build(text, s, ApproximateTextMeasurer());
}

}

TEST(Utf8Test, CodePointsOfChineseEmojiAndBrokenBytes)
{
    EXPECT_EQ(Utf8::CountCodePoints("中文"), 2u);
    EXPECT_EQ(Utf8::CountCodePoints("a🏀é"), 3u);
    // A lone continuation byte and a cut-off sequence count one each.
    EXPECT_EQ(Utf8::CountCodePoints("a\x80" "b\xE4\xB8"), 5u);
    std::string s = "ab中🏀";
    Utf8::PopBack(s);
    EXPECT_EQ(s, "ab中");
    Utf8::PopBack(s);
    EXPECT_EQ(s, "ab");
    std::string broken = "x\xE4\xB8";
    Utf8::PopBack(broken);
    EXPECT_EQ(broken, "x\xE4") << "broken bytes come off one at a time";
    EXPECT_EQ(Utf8::Prefix("中文字", 2), "中文");
    std::string out;
    Utf8::Append(out, 0x1F3C0);
    EXPECT_EQ(out, "🏀");
    // Overlong and surrogate encodings are not characters.
    std::size_t pos = 0;
    EXPECT_EQ(Utf8::Next("\xC0\xAF", pos), Utf8::REPLACEMENT);
    pos = 0;
    EXPECT_EQ(Utf8::Next("\xED\xA0\x80", pos), Utf8::REPLACEMENT);
}

TEST(TextMarkupTest, ColourTagsAndLiteralFallbacks)
{
    Color base = Color::Black();
    struct Case {
        const char* text;
        std::vector<std::string> segments;
    } cases[] = {
        { "plain", { "plain" } },
        { "a <color=red>b</color> c", { "a ", "b", " c" } },
        { "<color=#00FF0080>x</color>", { "x" } },
        { "<color=nosuch>x</color>", { "<color=nosuch>x</color>" } },  // unknown colour: literal
        { "<color=#12345>x", { "<color=#12345>x" } },                  // bad hex: literal
        { "1 < 2 and </color> alone", { "1 < 2 and </color> alone" } }, // stray close tag: literal
        { "<color=blue>open to the end", { "open to the end" } },
        { "<color=red>a<color=blue>b</color>c</color>", { "a", "b", "c" } },
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (auto& seg : TextLayout::ParseMarkup(c.text, base))
            got.push_back(seg.text);
        EXPECT_EQ(got, c.segments) << c.text;
    }
    auto nested = TextLayout::ParseMarkup("<color=red>a<color=blue>b</color>c</color>", base);
    EXPECT_EQ(nested[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(nested[1].color, Color(0, 0, 1, 1));
    EXPECT_EQ(nested[2].color, Color(1, 0, 0, 1));
    EXPECT_NEAR(TextLayout::ParseColor("#00FF0080")->a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(TextLayout::StripMarkup("a <color=red>b</color>"), "a b");
}

TEST(TextMarkupTest, PlainTextNeverInterpretsTags)
{
    TextSettings s;
    s.richText = false;
    s.wrap = false;
    TextBlock b = TextLayout::Build("<color=red>x</color>", s, ApproximateTextMeasurer());
    EXPECT_EQ(LineTexts(b), (std::vector<std::string> { "<color=red>x</color>" }));
}

TEST(TextWrapTest, BreaksAtSpacesNewlinesAndNextToChinese)
{
    // Size 10: a Latin letter is 5 wide, a Chinese character 10.
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        { "aaa bbb ccc", 40, { "aaa bbb ", "ccc" } },
        { "aaa bbb ccc", 1000, { "aaa bbb ccc" } },
        { "one\ntwo", 1000, { "one", "two" } },
        { "one\n\nthree", 1000, { "one", "", "three" } },
        { "aaaaaaaaaa", 20, { "aaaa", "aaaa", "aa" } },   // a word longer than the line breaks inside
        { "中文字符测试", 30, { "中文字", "符测试" } },       // Chinese breaks between any characters
        { "中文字。符", 30, { "中文", "字。符" } },           // ... but never before closing punctuation
        { "ab中文", 25, { "ab", "中文" } },            // ... in even lines, none of one character
        { "中文“字符", 30, { "中文", "“字符" } },           // ... nor after opening punctuation
        { "发布iPod touch", 40, { "发布iPod ", "touch" } }, // Latin words only at spaces
        { "发布iPod", 30, { "发布", "iPod" } },
        { "", 100, { "" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineTexts(Wrap(c.text, c.width)), c.lines) << c.text << " in " << c.width;

    TextBlock b = Wrap("aaa bbb ccc", 40);
    EXPECT_FLOAT_EQ(b.lines[0].width, 35) << "trailing space does not count";
    EXPECT_FLOAT_EQ(b.height, 2 * 12);
}

TEST(TextWrapTest, ColouredRunsKeepTheirPlaceOnTheLine)
{
    TextSettings s;
    s.fontSize = 10;
    s.richText = true;
    s.wrap = false;
    TextBlock b = TextLayout::Build("ab<color=red>cd</color>e", s, ApproximateTextMeasurer());
    ASSERT_EQ(b.lines.size(), 1u);
    ASSERT_EQ(b.lines[0].runs.size(), 3u);
    EXPECT_FLOAT_EQ(b.lines[0].runs[1].x, 10);
    EXPECT_FLOAT_EQ(b.lines[0].runs[1].width, 10);
    EXPECT_EQ(b.lines[0].runs[1].color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(b.lines[0].runs[2].x, 20);
}

TEST(TextFitTest, ShrinksToTheLargestSizeThatFits)
{
    ApproximateTextMeasurer m;
    TextSettings s;
    s.wrap = false;
    // 20 letters at size n are 10n wide: a 300 wide box fits size 30.
    EXPECT_EQ(TextLayout::FitFontSize(std::string(20, 'x'), s, 300, 100, 10, 60, m), 30);
    // Nothing fits: the minimum.
    EXPECT_EQ(TextLayout::FitFontSize(std::string(200, 'x'), s, 300, 100, 10, 60, m), 10);
    // Fits at full size already.
    EXPECT_EQ(TextLayout::FitFontSize("ok", s, 300, 100, 10, 60, m), 60);
}

TEST(TextFitTest, WrappedTextShrinksRatherThanCutAWord)
{
    ApproximateTextMeasurer m;
    TextSettings s;
    s.wrap = true;
    // 16 letters are 8n wide at size n. At 60 the word would need two lines
    // cut between letters (both fit the 170 high box); only from 37 does the
    // whole word fit on one 300 wide line.
    float size = TextLayout::FitFontSize("Marie-Antoinette", s, 300, 170, 10, 60, m);
    EXPECT_EQ(size, 37);
    s.fontSize = size;
    s.maxWidth = 300;
    TextBlock b = TextLayout::Build("Marie-Antoinette", s, m);
    EXPECT_FALSE(b.brokeWord);
    EXPECT_EQ(b.lines.size(), 1u);
}

// A hyphenated word breaks at its hyphen only when no size down to the
// smallest keeps it whole, and never between its letters.
TEST(TextFitTest, AHyphenBreakIsTheLastResortBeforeTheSmallestSize)
{
    ApproximateTextMeasurer m;
    TextSettings s;
    s.wrap = true;
    const char* text = "the first computer-animated feature";
    // 17 letters are 8.5n wide: whole at 300 from size 35 down.
    float size = TextLayout::FitFontSize(text, s, 300, 400, 10, 60, m);
    s.fontSize = size;
    s.maxWidth = 300;
    TextBlock whole = TextLayout::Build(text, s, m);
    EXPECT_FALSE(whole.brokeAtHyphen) << size;
    EXPECT_FALSE(whole.brokeWord);
    // Where even the smallest size cannot hold the word, it breaks at the hyphen.
    float least = TextLayout::FitFontSize(text, s, 150, 400, 20, 60, m);
    EXPECT_GT(least, 20) << "a size whole would need is below the smallest";
    s.fontSize = least;
    s.maxWidth = 150;
    TextBlock broken = TextLayout::Build(text, s, m);
    EXPECT_TRUE(broken.brokeAtHyphen);
    EXPECT_FALSE(broken.brokeWord);
    ASSERT_GE(broken.lines.size(), 2u);
    EXPECT_EQ(broken.lines[1].runs.front().text.rfind("computer-", 0), 0u);
}
