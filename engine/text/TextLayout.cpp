// Mark-up parsing, line breaking and shrink-to-fit.
#include "engine/text/TextLayout.h"

#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::TextLayout {

namespace {

struct NamedColor {
    const char* name;
    int r, g, b;
};

// Names must be lower case here, because ParseColor lowers its input before comparing; "Red" and
// "RED" both find "red".
constexpr NamedColor NAMED_COLORS[] = {
    { "aqua", 0, 255, 255 }, { "black", 0, 0, 0 }, { "blue", 0, 0, 255 }, { "brown", 165, 42, 42 },
    { "cyan", 0, 255, 255 }, { "darkblue", 0, 0, 160 }, { "fuchsia", 255, 0, 255 }, { "green", 0, 128, 0 },
    { "grey", 128, 128, 128 }, { "gray", 128, 128, 128 }, { "lightblue", 173, 216, 230 }, { "lime", 0, 255, 0 },
    { "magenta", 255, 0, 255 }, { "maroon", 128, 0, 0 }, { "navy", 0, 0, 128 }, { "olive", 128, 128, 0 },
    { "orange", 255, 165, 0 }, { "purple", 128, 0, 128 }, { "red", 255, 0, 0 }, { "silver", 192, 192, 192 },
    { "teal", 0, 128, 128 }, { "white", 255, 255, 255 }, { "yellow", 255, 255, 0 },
};

// Gives the digit's value from 0 to 15, or -1 for any other character, which ParseColor takes as a
// malformed colour.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast matters: tolower is undefined for a negative char, which a UTF-8 byte can be.
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A piece of a line that is never split unless it alone is wider than the
// line: a word with its trailing spaces, or one wide character. Its pieces
// are measured once, whole, when the unit is complete.
struct Piece {
    std::string text;
    Color color;
    bool space = false;
    float width = 0;
};

// What line packing moves as a whole. It needs several pieces when a word changes colour halfway
// or has spaces after it: "ab " with a red "a" holds "a", "b" and " ".
struct Unit {
    std::vector<Piece> pieces;
    float width = 0;         // with trailing spaces
    float trailingSpace = 0; // width of the trailing spaces
    // May be set on a unit without pieces, which stands for an empty line.
    bool newlineAfter = false;
    bool wide = false; // holds a Chinese or Japanese character
    bool discouraged = false; // a break before it splits a bracketed title
    LineBreak::WordCut cut = LineBreak::WordCut::None; // how much a break before it cuts a Japanese word
    std::size_t characters = 0; // spaces aside
};

// Every code point of the segments, in order.
std::vector<char32_t> CodePointsOf(const std::vector<Segment>& segments)
{
    // Build walks the same segments with the same decoder and looks up break data by position, so
    // both walks must count code points alike, "\n" and "\r" included.
    std::vector<char32_t> points;
    for (const Segment& seg : segments) {
        for (std::size_t pos = 0; pos < seg.text.size();)
            points.push_back(Utf8::Next(seg.text, pos));
    }
    return points;
}

// A width that lays every character out on a grid: a wide character takes
// one cell, any other half of one.
class CellMeasurer : public TextMeasurer {
public:
    float Width(std::string_view utf8, float fontSize) const override
    {
        // At font size 1 the result is a plain count of cells: two Latin letters and one ideograph
        // give 0.5 + 0.5 + 1 = 2.
        float cells = 0;
        for (std::size_t pos = 0; pos < utf8.size();)
            cells += Utf8::IsWide(Utf8::Next(utf8, pos)) ? 1.0f : 0.5f;
        return cells * fontSize;
    }
    float LineHeight(float fontSize) const override { return fontSize; }
};

}

std::optional<Color> ParseColor(std::string_view value)
{
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
        // 255. Eight digits overwrite it.
        int channels[4] = { 0, 0, 0, 255 };
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            channels[i] = hi * 16 + lo;
        }
        return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
    }
    std::string lower;
    for (char c : value)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& named : NAMED_COLORS)
        if (lower == named.name)
            return Color::FromBytes(named.r, named.g, named.b);
    return std::nullopt;
}

std::vector<Segment> ParseMarkup(std::string_view text, Color base)
{
    std::vector<Segment> segments;
    // The top is the colour in force. The base colour at the bottom is never popped, so a closing
    // tag returns to whatever colour surrounded its opening tag.
    std::vector<Color> stack { base };
    std::string current;
    // Has to run before the stack changes, since the collected text takes the colour on top. Empty
    // text makes no segment, so adjacent tags leave none behind.
    auto flush = [&] {
        if (!current.empty()) {
            segments.push_back({ std::move(current), stack.back() });
            current.clear();
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    std::string_view value = tag.substr(6);
                    // Quotes are dropped only as a matching pair. The size check keeps a lone
                    // quote, which is its own front and back, from making the length negative and
                    // wrapping round.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    if (auto c = ParseColor(value)) {
                        flush();
                        stack.push_back(*c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // A "<" that opens no accepted tag is added alone and the scan goes on right behind it, so
        // in "a < b <color=red>c" the later tag is still read.
        current += text[i];
        ++i;
    }
    flush();
    return segments;
}

std::string StripMarkup(std::string_view text)
{
    std::string out;
    // Going through the parser removes exactly the tags that would colour text and keeps malformed
    // ones. The base colour has no effect on the result.
    for (auto& s : ParseMarkup(text, Color()))
        out += s.text;
    return out;
}

TextBlock Build(std::string_view text, const TextSettings& settings, const TextMeasurer& measurer)
{
    const float size = settings.fontSize;
    std::vector<Segment> segments = settings.richText ? ParseMarkup(text, settings.color)
                                                      : std::vector<Segment> { { std::string(text), settings.color } };

    // 1. Cut the text into unbreakable units where the line rules allow a break.
    const std::vector<char32_t> points = CodePointsOf(segments);
    const std::vector<bool> breakBefore = LineBreak::Opportunities(points, settings.breakAtHyphens);
    const std::vector<bool> inBrackets = LineBreak::InsideBrackets(points);
    const std::vector<LineBreak::WordCut> wordCuts = LineBreak::JapaneseWordCuts(points);
    std::size_t index = 0;
    std::vector<Unit> units;
    Unit unit;
    bool inSpaces = false;
    // Measures and stores the unit, then starts a fresh one. Calling it with nothing collected is
    // harmless, as an empty unit is stored only when it carries a newline: "a\n\nb" keeps its
    // blank middle line this way.
    auto finishUnit = [&] {
        for (Piece& p : unit.pieces) {
            p.width = measurer.Width(p.text, size);
            unit.width += p.width;
            if (p.space)
                unit.trailingSpace += p.width;
        }
        if (!unit.pieces.empty() || unit.newlineAfter)
            units.push_back(std::move(unit));
        unit = Unit();
        inSpaces = false;
    };
    // Extends the last piece while colour and kind stay the same, so a word in one colour is
    // measured as one string and not letter by letter.
    auto addChar = [&](std::string_view bytes, Color color, bool space) {
        if (!unit.pieces.empty() && unit.pieces.back().color == color && unit.pieces.back().space == space)
            unit.pieces.back().text += bytes;
        else
            unit.pieces.push_back({ std::string(bytes), color, space, 0 });
    };
    for (auto& seg : segments) {
        std::string_view s = seg.text;
        for (std::size_t pos = 0; pos < s.size();) {
            std::size_t start = pos;
            char32_t cp = Utf8::Next(s, pos);
            std::string_view bytes = s.substr(start, pos - start);
            bool mayBreak = breakBefore[index];
            bool bracketed = inBrackets[index];
            LineBreak::WordCut cut = wordCuts[index];
            // Advances before the early exits below; skipping it for "\n" or "\r" would shift the
            // break data of all later characters.
            ++index;
            if (cp == '\n') {
                unit.newlineAfter = true;
                finishUnit();
                continue;
            }
            // Dropped without ending the unit, so "\r\n" acts as a single "\n".
            if (cp == '\r')
                continue;
            bool space = cp == ' ' || cp == '\t';
            if (space) {
                inSpaces = true;
                // A tab is stored as one plain space, so measuring and end-of-line trimming meet
                // no tabs.
                addChar(" ", seg.color, true);
                continue;
            }
            // The first character after spaces starts a new unit whatever mayBreak says.
            // finishUnit resets the unit, so the two break costs must be set after it; they
            // describe the break before this character.
            if (inSpaces || (!unit.pieces.empty() && mayBreak)) {
                finishUnit();
                unit.discouraged = bracketed;
                unit.cut = cut;
            }
            addChar(bytes, seg.color, false);
            unit.wide = unit.wide || Utf8::IsWide(cp);
            ++unit.characters;
        }
    }
    finishUnit();

    // 2. Pack units into lines.
    TextBlock block;
    block.fontSize = size;
    block.lineHeight = measurer.LineHeight(size) * settings.lineSpacing;
    // Without wrapping the limit is infinite: no unit is too wide, and the balancing loop below is
    // skipped.
    float limit = settings.wrap && settings.maxWidth > 0 ? settings.maxWidth : INFINITY;
    TextLine line;
    float lineWidth = 0; // including trailing spaces of the last unit
    float lastTrailing = 0;
    // A new run starts at the line width reached so far, so the width may grow only after the run
    // is placed. Neighbouring text of one colour joins the previous run.
    auto addPiece = [&](const std::string& t, Color c, float w) {
        if (!line.runs.empty() && line.runs.back().color == c) {
            line.runs.back().text += t;
            line.runs.back().width += w;
        } else {
            line.runs.push_back({ t, c, lineWidth, w });
        }
        lineWidth += w;
    };
    auto endLine = [&] {
        // Trailing spaces stay in the runs but do not count towards the line's width.
        line.width = std::max(0.0f, lineWidth - lastTrailing);
        block.width = std::max(block.width, line.width);
        block.lines.push_back(std::move(line));
        line = TextLine();
        lineWidth = 0;
        lastTrailing = 0;
    };
    // A paragraph with Chinese or Japanese text is shared out in even lines;
    // the others fill each line in turn.
    std::vector<bool> balancedStart(units.size(), false), balanced(units.size(), false);
    for (std::size_t begin = 0; begin < units.size() && std::isfinite(limit);) {
        std::size_t end = begin;
        while (end < units.size() && !units[end].newlineAfter)
            ++end;
        // Takes in the unit that carries the newline. The clamp serves a last paragraph without
        // one: with three units, end stops at 3, not 4.
        end = std::min(end + 1, units.size());
        std::vector<LineBreak::Item> items;
        bool wide = false;
        for (std::size_t i = begin; i < end; ++i) {
            items.push_back(
                { units[i].width, units[i].trailingSpace, units[i].discouraged, units[i].characters, units[i].cut });
            wide = wide || units[i].wide;
        }
        // Balancing works on whole units, so a paragraph with one wider than the limit is left to
        // the greedy path, which can cut it. The small tolerance absorbs rounding in summed
        // widths.
        bool fits = std::all_of(items.begin(), items.end(),
                                [&](const LineBreak::Item& item) { return item.width - item.trailingSpace <= limit + 0.001f; });
        if (wide && fits) {
            for (std::size_t i = begin; i < end; ++i)
                balanced[i] = true;
            // The returned indices count from the paragraph's first unit, hence the added begin.
            for (std::size_t start : LineBreak::Balanced(items, limit))
                balancedStart[begin + start] = true;
        }
        begin = end;
    }
    for (std::size_t k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        float visible = u.width - u.trailingSpace;
        // Trailing spaces may hang over the edge. With a limit of 5 and 3 already used, a unit of
        // 2.5 that ends in a 0.5 space still fits, as 3 + 2 is not above 5.
        bool breakHere = balanced[k] ? balancedStart[k] : lineWidth + visible > limit + 0.001f;
        if (!line.runs.empty() && breakHere) {
            // A word broken at its own hyphen ("computer-" / "animated").
            const std::string& last = line.runs.back().text;
            // Trailing space means the line broke at that space, even if a hyphen stands before
            // it. This must be read before endLine moves the runs away.
            if (lastTrailing == 0 && (last.ends_with("-") || last.ends_with("\u2010")))
                block.brokeAtHyphen = true;
            endLine();
        }
        if (line.runs.empty() && visible > limit + 0.001f) {
            // 3. A unit wider than the line breaks between its characters.
            block.brokeWord = true;
            for (const Piece& p : u.pieces) {
                for (std::size_t pos = 0; pos < p.text.size();) {
                    std::size_t start = pos;
                    Utf8::Next(p.text, pos);
                    std::string ch = p.text.substr(start, pos - start);
                    float w = measurer.Width(ch, size);
                    // A line takes at least one character, however narrow the limit, so cutting
                    // always moves on. At half a cell per letter and a limit of 2, "abcdef"
                    // becomes "abcd" and "ef".
                    if (!line.runs.empty() && lineWidth + w > limit + 0.001f && !p.space)
                        endLine();
                    addPiece(ch, p.color, w);
                }
            }
        } else {
            for (const Piece& p : u.pieces)
                addPiece(p.text, p.color, p.width);
        }
        // Set after the pieces are placed and before a newline ends the line, because endLine
        // subtracts it.
        lastTrailing = u.trailingSpace;
        if (u.newlineAfter)
            endLine();
    }
    // Closes the last open line. An empty text still gives one empty line, and "a\n" gives two,
    // the second empty.
    if (!line.runs.empty() || block.lines.empty() || (!units.empty() && units.back().newlineAfter))
        endLine();
    block.height = block.lineHeight * float(block.lines.size());
    return block;
}

std::string BreakAtColumns(std::string_view text, float columns)
{
    TextSettings settings;
    // Size 1 makes one unit of width equal one cell, so the column count can serve directly as the
    // wrap width.
    settings.fontSize = 1;
    settings.maxWidth = columns;
    settings.breakAtHyphens = false;
    TextBlock block = Build(text, settings, CellMeasurer());
    // Hyphen breaks are tried only after a word had to be cut. The second layout is kept even if
    // it still cuts one.
    if (block.brokeWord) {
        settings.breakAtHyphens = true;
        block = Build(text, settings, CellMeasurer());
    }
    std::string result;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        std::string line;
        for (const TextRun& run : block.lines[i].runs)
            line += run.text;
        // The runs still hold the spaces that the line width leaves out.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (i > 0)
            result += '\n';
        result += line;
    }
    return result;
}

float FitFontSize(std::string_view text, TextSettings settings, float boxWidth, float boxHeight, float minSize,
    float maxSize, const TextMeasurer& measurer)
{
    settings.maxWidth = boxWidth;
    // A size that fits only by cutting a word between its letters is not a
    // fit: shrink further so "Marie-Antoinette" never reads "Marie-Antoine /
    // tte". Breaking at the word's own hyphen is the last resort before the
    // smallest size: shrink first, break "Marie- / Antoinette" only when no
    // size keeps the word whole.
    for (bool hyphenBreaks : { false, true }) {
        settings.breakAtHyphens = hyphenBreaks;
        // With sizes from 12 to 40.5 this tries 40 down to 13, once per hyphen setting. The
        // smallest size is returned without being laid out, so its text may still overflow the
        // box.
        for (float size = std::floor(maxSize); size > minSize; size -= 1) {
            settings.fontSize = size;
            TextBlock b = Build(text, settings, measurer);
            // With wrapping off no word is ever cut, and the width test alone makes a long line
            // shrink.
            if (b.height <= boxHeight + 0.001f && b.width <= boxWidth + 0.001f && !b.brokeWord)
                return size;
        }
    }
    return minSize;
}

}
