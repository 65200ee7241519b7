// Turns a text into lines of coloured runs for a box: reads the colour
// mark-up <color=name|#RRGGBB[AA]>…</color> when asked to, breaks lines at
// "\n", wraps at spaces and next to CJK characters (never before closing
// punctuation), and finds the largest font size that fits (shrink-to-fit).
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
};

struct TextSettings {
    float fontSize = 40;
    Color color = Color::Black();
    // Read colour mark-up; when false every character is shown as typed.
    bool richText = false;
    bool wrap = true;
    float maxWidth = 0; // wrap width; ignored when wrap is false
    float lineSpacing = 1; // multiplies the measurer's line height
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

// The largest whole font size in [minSize, maxSize] whose block fits the
// box (minSize when none does).
float FitFontSize(std::string_view text, TextSettings settings, float boxWidth, float boxHeight, float minSize,
    float maxSize, const TextMeasurer& measurer);

}

}
