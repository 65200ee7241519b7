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
        { "Japanese punctuation", "任天堂が、ファミコンを発売。", 8, "任天堂が、|ファミコンを|発売。" },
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

// Japanese card texts of the catalogue at a card's width: a word stays whole
// (a kanji compound, a katakana name, a word with the kana that end it, a
// title with its particle, a number with its units) where the lines stay
// nearly even, and lines break after the particle that ends a phrase.
TEST(LineBreakTest, JapaneseLinesKeepWordsWhole)
{
    const LinesCase cases[] = {
        // Not "アメリカ独立宣|言が採択される": the compound stays whole.
        { "kanji compound", "アメリカ独立宣言が採択される", 12, "アメリカ独立宣言が|採択される" },
        { "after the particle", "エジソンが白熱電球を披露する", 12, "エジソンが|白熱電球を披露する" },
        // Not "ロベルト・ベニーニが座|席を乗り越えてオスカー|を受け取りに行く".
        { "three phrases", "ロベルト・ベニーニが座席を乗り越えてオスカーを受け取りに行く", 12,
          "ロベルト・ベニーニが|座席を乗り越えて|オスカーを受け取りに行く" },
        // Not "マイケル・ジャクソン|が…": no line starts with the particle.
        { "name and particle", "マイケル・ジャクソンが生まれる", 12, "マイケル・|ジャクソンが生まれる" },
        { "kanji into katakana", "マーク・スピッツがミュンヘンで金メダル7個を獲得する", 12,
          "マーク・スピッツが|ミュンヘンで|金メダル7個を獲得する" },
        { "katakana and its kanji suffix", "ハティ・マクダニエルが黒人初のアカデミー賞受賞者となる", 12,
          "ハティ・マクダニエルが|黒人初の|アカデミー賞受賞者となる" },
        { "katakana and Latin", "ジェンソン・バトンがブラウンGPで世界王者に輝く", 12, "ジェンソン・バトンが|ブラウンGPで|世界王者に輝く" },
        { "title and its particle", "ジェームズ・キャメロンの『タイタニック』が公開される", 12,
          "ジェームズ・キャメロンの|『タイタニック』が|公開される" },
        // Not "史上最高額の4億|5000万ドルで": the number is read whole.
        { "number in myriads", "『サルバトール・ムンディ』が史上最高額の4億5000万ドルで落札される", 12,
          "『サルバトール・|ムンディ』が史上最高額の|4億5000万ドルで|落札される" },
        { "counted ordinal", "ミハエル・シューマッハが7度目のワールドチャンピオンに輝く", 12,
          "ミハエル・シューマッハが|7度目のワールド|チャンピオンに輝く" },
        // A word too long to keep whole breaks where the lines stay even.
        { "only cuts", "原子力発電所事故", 5, "原子力発|電所事故" },
        // The tutorial's and the interface's texts at their widths.
        { "tutorial", "カードをもう一度大きくして詳しく見られます。タップしてください", 15,
          "カードをもう一度大きくして|詳しく見られます。|タップしてください" },
        { "interface", "2人以上のプレイヤーを追加してください", 8, "2人以上の|プレイヤーを|追加してください" },
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(Joined(TextLayout::BreakAtColumns(c.text, c.columns)), c.expected) << c.name;
}

// How much a break before each character cuts a Japanese word: "=" firmly,
// "~" lightly, nothing where the break is free.
std::string MarkedCuts(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();)
        points.push_back(Utf8::Next(text, at));
    std::vector<LineBreak::WordCut> cuts = LineBreak::JapaneseWordCuts(points);
    std::string out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (cuts[i] == LineBreak::WordCut::Firm)
            out += '=';
        else if (cuts[i] == LineBreak::WordCut::Light)
            out += '~';
        Utf8::Append(out, points[i]);
    }
    return out;
}

TEST(LineBreakTest, JapaneseWordCuts)
{
    const std::pair<const char*, const char*> cases[] = {
        { "任天堂が発売する", "任=天=堂=が発=売=す=る" },
        { "ケーキを食べる", "ケ=ー=キ=を食=べ=る" },
        { "金メダルとソニー本社", "金~メ=ダ=ル=とソ=ニ=ー本=社" },
        { "アカデミー賞", "ア=カ=デ=ミ=ー=賞" },
        { "ブラウンGP、iPod", "ブ=ラ=ウ=ン~G=P、i=P=o=d" },
        { "『白雪姫』が「ハロー」", "『白=雪=姫』=が「ハ=ロ=ー」" },
        // Chinese has no kana: nothing is marked, its lines stay as they were.
        { "比萨斜塔开始动工", "比萨斜塔开始动工" },
        { "", "" },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MarkedCuts(text), expected) << text;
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
        { "約4億5000万ドルで", "約4億5000万ドル|で" },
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
