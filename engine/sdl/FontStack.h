// The three fonts every label draws from (Open Sans for Latin scripts, Noto
// Sans CJK for Chinese and Japanese, in the regional face of the current text
// script, Noto Color Emoji) and the per-glyph choice between
// them, so one line can mix scripts: a line is cut into runs of one face each.
// A face is opened when a glyph or a line first asks for it, so a screen in
// English never pays for the Chinese and emoji fonts.
#pragma once

#include "engine/sdl/MappedFile.h"
#include "engine/text/TextScript.h"

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontStack {
public:
    enum class Face { Latin, Cjk, Emoji };
    static constexpr int FACE_COUNT = 3;

    // Noto Color Emoji is a bitmap font with one strike: it only opens at
    // this size and is scaled to the text size afterwards.
    static constexpr int EMOJI_STRIKE_SIZE = 109;

    // A piece of a line drawn with one face; `text` is valid UTF-8 (invalid
    // input bytes became U+FFFD).
    struct Run {
        Face face = Face::Latin;
        std::string text;
        friend bool operator==(const Run&, const Run&) = default;
    };

    FontStack();
    ~FontStack();
    FontStack(const FontStack&) = delete;
    FontStack& operator=(const FontStack&) = delete;

    // Finds the font files below `fontRoot` (by their file names) and opens
    // the first face found (Latin normally; line metrics come from it); the
    // others open when first needed. Needs TTF_Init. A missing face logs one
    // line; text of that script then falls back to the faces that were found.
    // False when no face at all could be opened.
    bool Open(const std::filesystem::path& fontRoot = "/usr/share/fonts");
    // Chooses the regional face of the CJK collection: Japanese shapes for
    // Japanese, Simplified Chinese ones otherwise (the default). A change
    // closes the CJK fonts, which reopen in the other face when next asked;
    // true when something changed, so drawn text must be drawn again.
    bool SetScript(TextScript script);
    // The family the CJK face is read from ("Noto Sans CJK SC" or "... JP").
    const char* GetCjkFamily() const { return cjkFamily; }

    // Whether the face can be used (opening it now when it has not been yet).
    bool HasFace(Face face) const { return Reference(face) != nullptr; }
    // Whether the face has been opened already (for checks of what start-up opens).
    bool IsFaceOpen(Face face) const { return referenceFonts[int(face)] != nullptr; }
    // The file a face is read from; "" when it was not found.
    const std::string& GetPath(Face face) const { return paths[int(face)]; }

    // The face a code point would like by its Unicode block, before looking
    // at what the fonts actually cover.
    static Face PreferredFace(char32_t codepoint);
    // Code points that never start a run of their own: joiners, variation
    // selectors, skin-tone modifiers, keycap and tag characters.
    static bool IsCombining(char32_t codepoint);

    // The face that draws `codepoint`: the preferred one when it has the
    // glyph, else the first face (Latin, CJK, emoji) that has it, else Latin.
    Face FaceFor(char32_t codepoint) const;

    // Cuts a line into runs of one face each.
    std::vector<Run> SplitRuns(std::string_view utf8) const;

    // Sizes open at once (over all faces); the least recently used closes
    // when another opens.
    static constexpr size_t MAX_OPEN_SIZES = 16;

    // The font of `face` at `pixelSize` (the emoji face always at its strike
    // size); nullptr when the face is missing. The font stays open until
    // Close or until MAX_OPEN_SIZES other sizes have been asked for since.
    TTF_Font* Get(Face face, int pixelSize);
    // Sizes open now.
    size_t OpenSizes() const { return sized.size(); }

    // The scale from the font returned by Get to `pixelSize` (1 except for emoji).
    static float ScaleFor(Face face, int pixelSize);

    void Close();

    // Decodes the code point at `pos` and moves `pos` past it; an invalid or
    // truncated sequence gives U+FFFD and skips one byte.
    static char32_t NextCodepoint(std::string_view utf8, size_t& pos);
    static void AppendUtf8(std::string& out, char32_t codepoint);

private:
    // The face's font at its reference size, opened on first use; nullptr
    // when it is missing or cannot be opened (tried once).
    TTF_Font* Reference(Face face) const;
    // Opens face `f` of the font file (mapped once) at a size; nullptr on failure.
    TTF_Font* OpenFile(int f, int pixelSize, long index) const;

    // Fonts opened at one reference size, used only for glyph coverage.
    mutable std::array<TTF_Font*, FACE_COUNT> referenceFonts {};
    mutable std::array<bool, FACE_COUNT> tried {};
    // Every size of a face reads the same bytes; they are freed after the fonts.
    mutable std::array<std::unique_ptr<MappedFile>, FACE_COUNT> files;
    std::array<std::string, FACE_COUNT> paths;
    mutable std::array<long, FACE_COUNT> faceIndex {};
    const char* cjkFamily;
    struct SizedFont {
        TTF_Font* font = nullptr;
        unsigned long used = 0; // when it was last asked for
    };
    std::map<std::pair<int, int>, SizedFont> sized;
    unsigned long uses = 0;
};

}
