// The line rules of Latin, Chinese and Japanese text, and lines shared out
// evenly: case tables over BreakAtColumns (the whole layout on a grid of
// cells), the break opportunities themselves, and the two packings.
#include "engine/text/LineBreak.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

struct LinesCase {
    const char* name;
    const char* text;
    float columns;
    const char* expected; // lines joined by "|"
};

std::string Joined(std::string lines)
{
    for (char& c : lines)
        if (c == '\n')
            c = '|';
    return lines;
}

TEST(LineBreakTest, TextsBreakIntoEvenLinesThatKeepTheLineRules)
{
    const LinesCase cases[] = {
        // Even lines: 13 characters are 7 + 6, never 12 + 1; 12 stay one line.
        { "thirteen", "首届牛津剑桥赛艇对抗赛举行", 12, "首届牛津剑桥赛|艇对抗赛举行" },
        { "twelve", "普拉多博物馆在马德里开馆", 12, "普拉多博物馆在马德里开馆" },
        { "three lines", "你已经完成了教程。现在你可以正式开始游戏了。", 8, "你已经完成了教|程。现在你可以正|式开始游戏了。" },
        // A number keeps its decimal point and its unit.
        { "decimal and unit", "《救世主》以创纪录的4.5亿美元售出", 12, "《救世主》以创纪|录的4.5亿美元售出" },
        { "unit of two characters", "首届勒芒24小时耐力赛举行", 6, "首届勒芒|24小时耐|力赛举行" },
        { "number with its lead", "法国队第2次夺得世界杯冠军", 7, "法国队第2次夺|得世界杯冠军" },
        // Brackets and quotes stay with what they hold, and a title stays
        // whole where that costs no line.
        { "opening bracket", "绿日乐队发行《美国白痴》专辑", 12, "绿日乐队发行|《美国白痴》专辑" },
        { "closing bracket", "《哈利·波特与魔法石》首映", 12, "《哈利·波特与魔法石》|首映" },
        { "quotes", "首次获得“奥林匹亚先生”称号", 9, "首次获得|“奥林匹亚先生”称号" },
        // The middle dot of a name starts and ends no line.
        { "middle dot", "史蒂夫·乔布斯与史蒂夫·沃兹尼亚克创立苹果", 12, "史蒂夫·乔布斯与史蒂|夫·沃兹尼亚克创立苹果" },
        { "dot after three", "埃德·沙利文秀", 3, "埃|德·沙|利文秀" },
        // A Latin word, its apostrophe included, is never cut.
        { "Latin title", "瑞奇·马丁发行《Livin' la Vida Loca》", 12, "瑞奇·马丁发行|《Livin' la Vida Loca》" },
        { "Latin word", "马克·扎克伯格推出Facebook", 8, "马克·扎克伯格|推出Facebook" },
        // Japanese: small kana and the long vowel mark start no line, a
        // katakana word stays whole.
        { "katakana word", "スーパーマリオブラザーズが発売される", 12, "スーパーマリオブラザーズ|が発売される" },
        { "small kana", "ちょっと待ってください", 5, "ちょっと|待ってく|ださい" },
        { "long vowel", "コーヒーを飲む", 4, "コーヒー|を飲む" },
        { "Japanese punctuation", "任天堂が、ファミコンを発売。", 8, "任天堂が、|ファミコン|を発売。" },
        // Latin text fills its lines and breaks at the hyphen inside a word.
        { "hyphen", "the first computer-animated feature", 6, "the first|computer-|animated|feature" },
        { "hyphen before a digit", "Gulf War-1 ends", 3, "Gulf|War-1|ends" },
        { "Latin fills", "Toy Story opens in cinemas", 8, "Toy Story opens|in cinemas" },
        { "newline kept", "一二三四五\n六", 12, "一二三四五|六" },
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(Joined(TextLayout::BreakAtColumns(c.text, c.columns)), c.expected) << c.name;
}

std::vector<char32_t> Points(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();)
        points.push_back(Utf8::Next(text, at));
    return points;
}

// Where the rules allow a break, marked "|" before the character.
std::string Marked(std::string_view text)
{
    std::vector<char32_t> points = Points(text);
    std::vector<bool> breaks = LineBreak::Opportunities(points);
    std::string out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (breaks[i])
            out += '|';
        Utf8::Append(out, points[i]);
    }
    return out;
}

TEST(LineBreakTest, OpportunitiesFollowTheLineRules)
{
    const std::pair<const char*, const char*> cases[] = {
        { "一二。三", "一|二。|三" },
        { "《书》好", "《书》|好" },
        { "约1.2亿元", "约1.2亿元" },
        { "是1.2亿美元", "是|1.2亿美元" },
        { "iPod touch发布", "iPod |touch|发|布" },
        { "ラーメンを食べる", "ラーメン|を|食|べ|る" },
        { "きゃっ", "きゃっ" },
        { "well-known 3-2", "well-|known |3-2" },
        { "Ana, Bo", "Ana, |Bo" },
        { "a\nb", "a\nb" },
        { "", "" },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Marked(text), expected) << text;
}

TEST(LineBreakTest, GreedyFillsAndBalancedEvensOut)
{
    auto cells = [](int n) { return std::vector<LineBreak::Item>(std::size_t(n), LineBreak::Item { 1, 0 }); };
    EXPECT_EQ(LineBreak::Greedy(cells(13), 12), (std::vector<std::size_t> { 12 }));
    EXPECT_EQ(LineBreak::Balanced(cells(13), 12), (std::vector<std::size_t> { 7 }));
    std::vector<std::size_t> three = LineBreak::Balanced(cells(25), 12);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_TRUE(three[0] >= 8 && three[0] <= 9 && three[1] - three[0] >= 8 && three[1] - three[0] <= 9 && 25 - three[1] >= 8)
        << three[0] << " " << three[1];
    // A line of one character costs more than unevenness: 3 + 2, not 4 + 1.
    std::vector<LineBreak::Item> five = cells(5);
    EXPECT_EQ(LineBreak::Balanced(five, 4), (std::vector<std::size_t> { 3 }));
    // A break inside brackets is taken only when keeping them whole costs too much.
    std::vector<LineBreak::Item> titled = cells(8);
    for (std::size_t i = 3; i < 7; ++i)
        titled[i].discouraged = true;
    EXPECT_EQ(LineBreak::Balanced(titled, 6), (std::vector<std::size_t> { 2 }));
    EXPECT_TRUE(LineBreak::Balanced(cells(12), 12).empty());
    EXPECT_TRUE(LineBreak::Balanced({}, 12).empty());
    // Trailing spaces vanish at a line's end: "ab " + "cd" fits 4.
    std::vector<LineBreak::Item> words { { 3, 1 }, { 2, 0 } };
    EXPECT_TRUE(LineBreak::Greedy(words, 4).empty() == false);
    EXPECT_TRUE(LineBreak::Greedy(words, 5).empty());
    // An item wider than the line gets a line of its own and nothing is balanced.
    std::vector<LineBreak::Item> wide { { 1, 0 }, { 20, 0 }, { 1, 0 } };
    EXPECT_EQ(LineBreak::Balanced(wide, 12), (std::vector<std::size_t> { 1, 2 }));
}

TEST(LineBreakTest, CharacterClasses)
{
    for (char32_t c : { U'。', U'，', U'》', U'」', U'·', U'・', U'ー', U'ッ', U'ょ', U'々', U'！', U'?', U')', U'’' })
        EXPECT_TRUE(LineBreak::IsLineStartForbidden(c)) << std::uint32_t(c);
    for (char32_t c : { U'《', U'「', U'（', U'“', U'(', U'·' })
        EXPECT_TRUE(LineBreak::IsLineEndForbidden(c)) << std::uint32_t(c);
    for (char32_t c : { U'中', U'あ', U'a', U'1', U' ' }) {
        EXPECT_FALSE(LineBreak::IsLineStartForbidden(c)) << std::uint32_t(c);
        EXPECT_FALSE(LineBreak::IsLineEndForbidden(c)) << std::uint32_t(c);
    }
    EXPECT_TRUE(LineBreak::IsKatakana(U'カ'));
    EXPECT_TRUE(LineBreak::IsKatakana(U'ー'));
    EXPECT_FALSE(LineBreak::IsKatakana(U'・'));
    EXPECT_FALSE(LineBreak::IsKatakana(U'か'));
}

}
