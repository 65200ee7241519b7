// Turns a text into lines of coloured runs for a box: reads the colour
// mark-up <color=name|#RRGGBB[AA]>…</color> when asked to, breaks lines at
// "\n", wraps where the line rules allow (LineBreak: at spaces, after a
// hyphen inside a word, between Chinese and Japanese characters but never
// against their punctuation, numbers or words), shares a paragraph with
// Chinese or Japanese text out over even lines, and finds the largest font
// size that fits (shrink-to-fit).
// Pure: it only needs a measurer, so it is tested without nodes.
#pragma once

#include "engine/Color.h"
#include "engine/text/TextMeasurer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    float x = 0; // from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0; // without trailing spaces
};

struct TextBlock {
    std::vector<TextLine> lines;
    float fontSize = 0;
    float lineHeight = 0;
    float width = 0;  // widest line
    float height = 0; // lines × line height
    // A word wider than the line had to be cut between its letters.
    bool brokeWord = false;
    // A line ends at the hyphen inside a word ("computer-" / "animated").
    bool brokeAtHyphen = false;
};

struct TextSettings {
    float fontSize = 40;
    Color color = Color::Black();
    // Read colour mark-up; when false every character is shown as typed.
    bool richText = false;
    bool wrap = true;
    float maxWidth = 0; // wrap width; ignored when wrap is false
    float lineSpacing = 1; // multiplies the measurer's line height
    // A word may break after its own hyphen ("computer-" / "animated").
    bool breakAtHyphens = true;
};

namespace TextLayout {

struct Segment {
    std::string text;
    Color color;
};

// Splits mark-up into coloured segments; a tag that is not well formed is
// kept as literal text. Unclosed tags colour to the end.
std::vector<Segment> ParseMarkup(std::string_view text, Color base);
// A colour name of the mark-up ("red", "white", …) or "#RRGGBB[AA]".
std::optional<Color> ParseColor(std::string_view value);
// The text without its mark-up tags.
std::string StripMarkup(std::string_view text);

TextBlock Build(std::string_view text, const TextSettings& settings, const TextMeasurer& measurer);

// The text broken into lines of at most `columns` cells (a Chinese or
// Japanese character is one cell, any other character half of one), by the
// same rules as Build: "\n" between the lines, no spaces at their ends.
std::string BreakAtColumns(std::string_view text, float columns);

// The largest whole font size in [minSize, maxSize] whose block fits the
// box without cutting a word, first with no word broken at its hyphen, then
// (when no size keeps every word whole) with hyphen breaks; minSize when
// none does.
float FitFontSize(std::string_view text, TextSettings settings, float boxWidth, float boxHeight, float minSize,
    float maxSize, const TextMeasurer& measurer);

}

}
