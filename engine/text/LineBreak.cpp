// Line break opportunities and the sharing of a paragraph over lines.
#include "engine/text/LineBreak.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine::LineBreak {

namespace {

constexpr float EPSILON = 0.001f;
// Katakana words up to this length never break; longer ones may.
constexpr std::size_t LONG_KATAKANA_WORD = 5;
// What a break that cuts a Japanese word costs, in squared line widths: a
// word stays whole where that leaves the lines a few characters less even.
constexpr double FIRM_WORD_CUT = 0.3;
constexpr double LIGHT_WORD_CUT = 0.1;

bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t';
}

bool IsDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19');
}

// A letter of a Latin-script word (the hyphen rule): ASCII letters and the
// accented letters of Latin-1 and Latin Extended.
bool IsLatinLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool IsHyphen(char32_t c)
{
    return c == U'-' || c == U'\u2010';
}

// Units a number is written with in Chinese and Japanese: the number and its
// unit are read as one ("4.5亿", "24小时") and never split over two lines.
constexpr std::u32string_view SINGLE_UNITS = U"亿億万千百十元円年月日号時时分秒岁歳度次届人米个個张枚位名倍周天点级场部集季回件本台番代話世作%％‰℃";
constexpr std::u32string_view DOUBLE_UNITS[] = { U"小时", U"分钟", U"世纪", U"世紀", U"公里", U"周年", U"美元", U"欧元",
                                                 U"英镑", U"光年", U"時間", U"年代", U"度目", U"部門", U"ドル" };
// Kanji a foreign word takes as one word with it ("アカデミー賞", "アップル社").
constexpr std::u32string_view FOREIGN_WORD_SUFFIXES = U"賞社号語人家版型式系派的化性島州市国軍戦杯曲店館場線機者風製産党";
// The units a longer number goes on after ("4億5000万").
constexpr std::u32string_view MYRIADS = U"亿億万萬";
// Hiragana that end a phrase where a new word follows: the particles and the
// "て" of a verb ("オスカーを|受け取る", "初めて|映画を").
constexpr std::u32string_view PHRASE_ENDS = U"はがをにでとのへもやかて";
// Words that lead into a number ("第5届", "约3000").
constexpr std::u32string_view NUMBER_LEADS = U"第约約";

// The scripts a Japanese word is written in, as far as where it ends goes.
enum class Script { Other, Hiragana, Katakana, Kanji, Latin };

Script ScriptOf(char32_t c)
{
    // "ヶ" is written between kanji ("関ヶ原"), as one of them.
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'々'
        || c == U'〆' || c == U'ヶ')
        return Script::Kanji;
    if (c >= 0x3041 && c <= 0x309F)
        return Script::Hiragana;
    if (IsKatakana(c))
        return Script::Katakana;
    if (IsLatinLetter(c) || IsDigit(c))
        return Script::Latin;
    return Script::Other;
}

bool IsClosingBracket(char32_t c)
{
    return c == U'」' || c == U'』' || c == U'》' || c == U'）' || c == U'”' || c == U'〉' || c == U'】' || c == U')';
}

// The length of the unit that starts at `at`: 2, 1, or 0 for none.
std::size_t UnitLength(std::span<const char32_t> text, std::size_t at)
{
    if (at >= text.size())
        return 0;
    if (at + 1 < text.size()) {
        for (std::u32string_view unit : DOUBLE_UNITS) {
            if (text[at] == unit[0] && text[at + 1] == unit[1])
                return 2;
        }
    }
    return SINGLE_UNITS.find(text[at]) != std::u32string_view::npos ? 1 : 0;
}

}

bool IsLineStartForbidden(char32_t c)
{
    // Small kana (hiragana, then katakana and its phonetic extensions).
    switch (c) {
    case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ': case U'ょ':
    case U'ゎ': case U'ゕ': case U'ゖ':
    case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ': case U'ュ': case U'ョ':
    case U'ヮ': case U'ヵ': case U'ヶ':
        return true;
    default:
        break;
    }
    if ((c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70))
        return true;
    switch (c) {
    // Latin sentence punctuation, closing brackets and quotes.
    case U'!': case U')': case U',': case U'.': case U':': case U';': case U'?': case U']': case U'}': case U'%':
    case U'\'': case U'»': case U'›': case U'’': case U'”': case U'‐': case U'‥': case U'…': case U'‼': case U'⁇':
    case U'⁈': case U'⁉': case U'‰': case U'℃': case U'•':
    // Middle dots: the one between the parts of a name, the katakana one.
    case U'·': case U'‧': case U'・': case U'･':
    // CJK sentence punctuation and closing brackets.
    case U'、': case U'。': case U'〉': case U'》': case U'」': case U'』': case U'】': case U'〕': case U'〗':
    case U'〙': case U'〛': case U'〞': case U'〟': case U'〜': case U'゠':
    // The long vowel mark, iteration marks and sound marks.
    case U'ー': case U'ｰ': case U'々': case U'〻': case U'ゝ': case U'ゞ': case U'ヽ': case U'ヾ': case U'゛': case U'゜':
    case U'ﾞ': case U'ﾟ':
    // Full-width forms.
    case U'！': case U'）': case U'，': case U'．': case U'：': case U'；': case U'？': case U'］': case U'｝':
    case U'｠': case U'％': case U'～': case U'｡': case U'｣': case U'､':
        return true;
    default:
        return false;
    }
}

bool IsLineEndForbidden(char32_t c)
{
    switch (c) {
    case U'(': case U'[': case U'{': case U'«': case U'‹': case U'‘': case U'“':
    // The middle dot of a name stays with both its parts.
    case U'·':
    case U'〈': case U'《': case U'「': case U'『': case U'【': case U'〔': case U'〖': case U'〘': case U'〚': case U'〝':
    case U'（': case U'［': case U'｛': case U'｟': case U'｢':
    // A currency sign stays with its amount.
    case U'＄': case U'￥': case U'￡':
        return true;
    default:
        return false;
    }
}

bool IsKatakana(char32_t c)
{
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)
        || (c >= 0xFF66 && c <= 0xFF9F);
}

std::vector<bool> Opportunities(std::span<const char32_t> text, bool hyphens)
{
    const std::size_t n = text.size();
    std::vector<bool> breakBefore(n, false);
    // 1. Numbers hold on to their units and to the word that leads into them.
    std::vector<bool> glued(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (!IsDigit(text[i]))
            continue;
        if (i > 0 && NUMBER_LEADS.find(text[i - 1]) != std::u32string_view::npos)
            glued[i] = true;
        if (i + 1 < n && IsDigit(text[i + 1]))
            continue;
        // The number ends here: up to two units follow ("45亿年"), and a
        // number written in myriads goes on after its unit ("4億5000万").
        std::size_t at = i + 1;
        for (int units = 0; units < 2; ++units) {
            std::size_t length = UnitLength(text, at);
            if (length == 0)
                break;
            for (std::size_t k = at; k < at + length; ++k)
                glued[k] = true;
            at += length;
            if (at < n && IsDigit(text[at]) && MYRIADS.find(text[at - 1]) != std::u32string_view::npos) {
                glued[at] = true;
                break;
            }
        }
    }
    // 2. Katakana words: the length of the run each character belongs to.
    //    A short word stays whole; a long one (a foreign name, a title) may
    //    break between its kana as Japanese setting allows, and after the
    //    middle dot between its parts.
    std::vector<std::size_t> katakanaRun(n, 0);
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        while (j < n && IsKatakana(text[j]))
            ++j;
        for (std::size_t k = i; k < j; ++k)
            katakanaRun[k] = j - i;
        i = j > i ? j : i + 1;
    }
    // 3. Each gap between two characters.
    for (std::size_t i = 1; i < n; ++i) {
        char32_t a = text[i - 1], b = text[i];
        bool allowed;
        if (IsSpace(b) || b == U'\n' || a == U'\n')
            allowed = false;
        else if (IsSpace(a))
            allowed = true;
        else if (IsLineStartForbidden(b) || IsLineEndForbidden(a) || glued[i])
            allowed = false;
        else if (IsKatakana(a) && IsKatakana(b))
            allowed = a == U'\u30FB' || katakanaRun[i] > LONG_KATAKANA_WORD;
        else if (IsHyphen(a) && i >= 2 && IsLatinLetter(text[i - 2]) && IsLatinLetter(b))
            allowed = hyphens;
        else
            allowed = Utf8::IsWide(a) || Utf8::IsWide(b);
        breakBefore[i] = allowed;
    }
    return breakBefore;
}

std::vector<bool> InsideBrackets(std::span<const char32_t> text)
{
    static constexpr std::pair<char32_t, char32_t> PAIRS[] = {
        { U'《', U'》' }, { U'“', U'”' }, { U'「', U'」' }, { U'『', U'』' }, { U'（', U'）' },
        { U'(', U')' },   { U'【', U'】' }, { U'〈', U'〉' }, { U'«', U'»' },
    };
    std::vector<bool> inside(text.size(), false);
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const auto& [open, close] : PAIRS) {
            if (text[i] != open)
                continue;
            // Only a pair that closes: an unmatched bracket marks nothing.
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != close && text[end] != U'\n')
                ++end;
            if (end < text.size() && text[end] == close) {
                for (std::size_t k = i + 1; k <= end; ++k)
                    inside[k] = true;
            }
            break;
        }
    }
    // A long katakana word breaks only when keeping it whole would cost a line.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t j = i;
        while (j < text.size() && IsKatakana(text[j]))
            ++j;
        if (j - i > LONG_KATAKANA_WORD) {
            for (std::size_t k = i + 1; k < j; ++k)
                inside[k] = true;
        }
        i = j > i ? j : i + 1;
    }
    return inside;
}

std::vector<WordCut> JapaneseWordCuts(std::span<const char32_t> text)
{
    std::vector<WordCut> cuts(text.size(), WordCut::None);
    bool japanese = std::any_of(text.begin(), text.end(), [](char32_t c) {
        Script script = ScriptOf(c);
        return script == Script::Hiragana || script == Script::Katakana;
    });
    if (!japanese)
        return cuts;
    for (std::size_t i = 1; i < text.size(); ++i) {
        Script a = ScriptOf(text[i - 1]), b = ScriptOf(text[i]);
        WordCut cut = WordCut::None;
        if (IsClosingBracket(text[i - 1]) && b == Script::Hiragana)
            cut = WordCut::Firm; // a title keeps its particle: "『タイタニック』が"
        else if (a == Script::Other || b == Script::Other)
            cut = WordCut::None; // punctuation, brackets, spaces and middle dots part words
        else if (a == Script::Hiragana && b == Script::Hiragana)
            // Inside the kana that end a word, but a phrase ends after "を".
            cut = text[i - 1] == U'を' ? WordCut::None : WordCut::Firm;
        else if (a == Script::Hiragana)
            // A phrase ends after its particle or a verb's "て"; other kana
            // may lead into the second half of a compound verb ("乗り|越える").
            cut = PHRASE_ENDS.find(text[i - 1]) != std::u32string_view::npos ? WordCut::None : WordCut::Light;
        else if (a == b || b == Script::Hiragana)
            // A word goes on in its own script and into the kana that end it.
            cut = WordCut::Firm;
        else if (b == Script::Kanji)
            cut = FOREIGN_WORD_SUFFIXES.find(text[i]) != std::u32string_view::npos ? WordCut::Firm : WordCut::None;
        else
            cut = WordCut::Light; // kanji into katakana or Latin, katakana and Latin
        cuts[i] = cut;
    }
    return cuts;
}

std::vector<std::size_t> Greedy(std::span<const Item> items, float limit)
{
    std::vector<std::size_t> starts;
    float lineWidth = 0; // with the trailing spaces of the line's last item
    bool empty = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        float visible = items[i].width - items[i].trailingSpace;
        if (!empty && lineWidth + visible > limit + EPSILON) {
            starts.push_back(i);
            lineWidth = 0;
        }
        lineWidth += items[i].width;
        empty = false;
    }
    return starts;
}

std::vector<std::size_t> Balanced(std::span<const Item> items, float limit)
{
    std::vector<std::size_t> greedy = Greedy(items, limit);
    const std::size_t n = items.size();
    if (greedy.empty())
        return greedy;
    for (const Item& item : items) {
        // An item wider than the line leaves nothing to balance.
        if (item.width - item.trailingSpace > limit + EPSILON)
            return greedy;
    }
    // As many lines as the greedy fill takes, the breaks chosen so the sum of
    // the squared line widths is least (the most even lines), a line of a
    // single character and a break inside brackets costing extra:
    // cost[k][j] is the least cost of items [0, j) on k lines.
    const std::size_t lines = greedy.size() + 1;
    const double lonely = 2.0 * double(limit) * double(limit);
    const double bracket = 0.5 * double(limit) * double(limit);
    const double lightCut = LIGHT_WORD_CUT * double(limit) * double(limit);
    const double firmCut = FIRM_WORD_CUT * double(limit) * double(limit);
    // What a break just before an item costs besides the evenness it buys.
    auto breakCost = [&](const Item& item) {
        double cost = item.discouraged ? bracket : 0;
        if (item.cut == WordCut::Firm)
            cost += firmCut;
        else if (item.cut == WordCut::Light)
            cost += lightCut;
        return cost;
    };
    std::vector<double> before(n + 1, 0);
    std::vector<std::size_t> charactersBefore(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        before[i + 1] = before[i] + double(items[i].width);
        charactersBefore[i + 1] = charactersBefore[i] + items[i].characters;
    }
    const bool several = charactersBefore[n] > 1;
    constexpr double NONE = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> cost(lines + 1, std::vector<double>(n + 1, NONE));
    std::vector<std::vector<std::size_t>> from(lines + 1, std::vector<std::size_t>(n + 1, 0));
    cost[0][0] = 0;
    for (std::size_t k = 1; k <= lines; ++k) {
        for (std::size_t j = k; j <= n; ++j) {
            // The line [i, j), widest first: i goes down until it no longer fits.
            for (std::size_t i = j; i-- > k - 1;) {
                double width = before[j] - before[i] - double(items[j - 1].trailingSpace);
                if (width > double(limit) + EPSILON)
                    break;
                if (cost[k - 1][i] == NONE)
                    continue;
                bool alone = several && charactersBefore[j] - charactersBefore[i] == 1;
                double line = width * width + (alone ? lonely : 0) + (i > 0 ? breakCost(items[i]) : 0);
                if (cost[k - 1][i] + line < cost[k][j]) {
                    cost[k][j] = cost[k - 1][i] + line;
                    from[k][j] = i;
                }
            }
        }
    }
    if (cost[lines][n] == NONE)
        return greedy;
    std::vector<std::size_t> starts(lines - 1);
    for (std::size_t k = lines, j = n; k > 1; --k) {
        j = from[k][j];
        starts[k - 2] = j;
    }
    return starts;
}

}
