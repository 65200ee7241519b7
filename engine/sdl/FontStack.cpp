// Font discovery, per-glyph face choice and run splitting for SDL2_ttf.
#include "engine/sdl/FontStack.h"

#include "engine/Log.h"
#include "engine/StartupTrace.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace {

constexpr int REFERENCE_SIZE = 32;
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;

struct FontFile {
    const char* fileName;
    const char* family; // for collections: the family to pick inside the file
};

// The collection's family is the one of the current script (see CjkFamilyOf).
constexpr FontFile FONT_FILES[FontStack::FACE_COUNT] = {
    { "OpenSans-Regular.ttf", nullptr },
    { "NotoSansCJK-Regular.ttc", "Noto Sans CJK SC" },
    { "NotoColorEmoji.ttf", nullptr },
};

const char* CjkFamilyOf(TextScript script)
{
    return script == TextScript::Japanese ? "Noto Sans CJK JP" : "Noto Sans CJK SC";
}

// Finds every file of FONT_FILES below root in one walk; "" for those missing.
std::array<std::filesystem::path, FontStack::FACE_COUNT> FindFiles(const std::filesystem::path& root)
{
    std::array<std::filesystem::path, FontStack::FACE_COUNT> found;
    int missing = FontStack::FACE_COUNT;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied,
                                                     error);
    for (; !error && missing > 0 && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        for (int f = 0; f < FontStack::FACE_COUNT; ++f) {
            if (found[f].empty() && name == FONT_FILES[f].fileName) {
                found[f] = it->path();
                --missing;
            }
        }
    }
    return found;
}

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}

FontStack::FontStack() : cjkFamily(CjkFamilyOf(CurrentTextScript())) { }

FontStack::~FontStack() { Close(); }

bool FontStack::SetScript(TextScript script)
{
    const char* family = CjkFamilyOf(script);
    if (std::string_view(family) == cjkFamily)
        return false;
    cjkFamily = family;
    int f = int(Face::Cjk);
    for (auto it = sized.begin(); it != sized.end();) {
        if (it->first.first == f) {
            TTF_CloseFont(it->second.font);
            it = sized.erase(it);
        } else {
            ++it;
        }
    }
    if (referenceFonts[f])
        TTF_CloseFont(referenceFonts[f]);
    referenceFonts[f] = nullptr;
    tried[f] = false;
    return true;
}

bool FontStack::Open(const std::filesystem::path& fontRoot)
{
    StartupTrace::Span span("fonts");
    Close();
    std::array<std::filesystem::path, FACE_COUNT> found = FindFiles(fontRoot);
    for (int f = 0; f < FACE_COUNT; ++f) {
        paths[f] = found[f].string();
        if (paths[f].empty())
            Log(std::string("Font ") + FONT_FILES[f].fileName + " not found below " + fontRoot.string()
                + "; its script falls back to the other fonts");
    }
    // The first face that opens is the one every line measures with; the
    // rest wait until a glyph asks for them.
    for (Face face : { Face::Latin, Face::Cjk, Face::Emoji }) {
        if (Reference(face))
            return true;
    }
    return false;
}

TTF_Font* FontStack::Reference(Face face) const
{
    int f = int(face);
    if (tried[f])
        return referenceFonts[f];
    tried[f] = true;
    if (paths[f].empty())
        return nullptr;
    StartupTrace::Span span("fonts");
    int size = face == Face::Emoji ? EMOJI_STRIKE_SIZE : REFERENCE_SIZE;
    long index = 0;
    TTF_Font* font = nullptr;
    const char* wantedFamily = face == Face::Cjk ? cjkFamily : FONT_FILES[f].family;
    if (wantedFamily) {
        // A collection holds several regional variants; choose by family name.
        for (long i = 0; i < 16; ++i) {
            TTF_Font* candidate = OpenFile(f, size, i);
            if (!candidate)
                break;
            const char* family = TTF_FontFaceFamilyName(candidate);
            if (family && std::string_view(family) == wantedFamily) {
                font = candidate;
                index = i;
                break;
            }
            TTF_CloseFont(candidate);
        }
    } else {
        font = OpenFile(f, size, 0);
    }
    if (!font) {
        Log("Font " + paths[f] + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    referenceFonts[f] = font;
    faceIndex[f] = index;
    return font;
}

void FontStack::Close()
{
    for (auto& [key, open] : sized)
        TTF_CloseFont(open.font);
    sized.clear();
    for (TTF_Font*& font : referenceFonts) {
        if (font)
            TTF_CloseFont(font);
        font = nullptr;
    }
    tried = {};
    paths = {};
    for (auto& file : files)
        file.reset();
}

TTF_Font* FontStack::OpenFile(int f, int pixelSize, long index) const
{
    if (!files[f]) {
        files[f] = MappedFile::Open(paths[f]);
        if (!files[f]) {
            TTF_SetError("the file cannot be read");
            return nullptr;
        }
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(files[f]->Data(), int(files[f]->Size()));
    if (!bytes)
        return nullptr;
    // The font closes its reader; the bytes stay with the stack.
    return TTF_OpenFontIndexRW(bytes, 1, pixelSize, index);
}

FontStack::Face FontStack::PreferredFace(char32_t c)
{
    // Pictographs: the big emoji planes, misc symbols and dingbats, stars and
    // arrows of the 2B00 block, and the regional indicators of flags.
    if (InRange(c, 0x1F000, 0x1FAFF) || InRange(c, 0x2600, 0x27BF) || InRange(c, 0x2B00, 0x2BFF)
        || InRange(c, 0x231A, 0x231B) || InRange(c, 0x23E9, 0x23FA))
        return Face::Emoji;
    // CJK radicals, punctuation, kana, Bopomofo, Hangul, unified ideographs
    // and their extensions, compatibility forms and full-width forms.
    if (InRange(c, 0x2E80, 0x9FFF) || InRange(c, 0xAC00, 0xD7AF) || InRange(c, 0xF900, 0xFAFF)
        || InRange(c, 0xFE30, 0xFE4F) || InRange(c, 0xFF00, 0xFFEF) || InRange(c, 0x20000, 0x3FFFF))
        return Face::Cjk;
    return Face::Latin;
}

bool FontStack::IsCombining(char32_t c)
{
    return c == ZERO_WIDTH_JOINER || InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0x1F3FB, 0x1F3FF) || c == 0x20E3
        || InRange(c, 0xE0020, 0xE007F);
}

FontStack::Face FontStack::FaceFor(char32_t c) const
{
    // Joiners, variation selectors and tags draw nothing and take no room in
    // any face; one met alone (a line or a measured piece that starts with
    // it) must not open the other fonts to find that out.
    if (c == ZERO_WIDTH_JOINER || c == 0x200C || InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0xE0020, 0xE007F)
        || InRange(c, 0xE0100, 0xE01EF)) {
        for (Face face : { Face::Latin, Face::Cjk, Face::Emoji }) {
            if (HasFace(face))
                return face;
        }
        return Face::Latin;
    }
    Face preferred = PreferredFace(c);
    auto provides = [&](Face face) {
        TTF_Font* font = Reference(face);
        return font && TTF_GlyphIsProvided32(font, Uint32(c));
    };
    if (provides(preferred))
        return preferred;
    for (Face face : { Face::Latin, Face::Cjk, Face::Emoji }) {
        if (face != preferred && provides(face))
            return face;
    }
    if (HasFace(Face::Latin))
        return Face::Latin;
    for (Face face : { Face::Cjk, Face::Emoji }) {
        if (HasFace(face))
            return face;
    }
    return Face::Latin;
}

std::vector<FontStack::Run> FontStack::SplitRuns(std::string_view utf8) const
{
    std::vector<Run> runs;
    size_t pos = 0;
    bool afterJoiner = false;
    while (pos < utf8.size()) {
        char32_t c = NextCodepoint(utf8, pos);
        // A joiner glues the next pictograph to the one before it (family and
        // profession emoji), and modifiers never stand alone.
        bool attach = !runs.empty() && (IsCombining(c) || afterJoiner);
        afterJoiner = c == ZERO_WIDTH_JOINER;
        if (attach) {
            AppendUtf8(runs.back().text, c);
            continue;
        }
        Face face = FaceFor(c);
        if (runs.empty() || runs.back().face != face)
            runs.push_back({ face, {} });
        AppendUtf8(runs.back().text, c);
    }
    return runs;
}

TTF_Font* FontStack::Get(Face face, int pixelSize)
{
    if (!HasFace(face))
        return nullptr;
    if (face == Face::Emoji)
        return Reference(face);
    if (pixelSize < 1)
        pixelSize = 1;
    auto key = std::make_pair(int(face), pixelSize);
    if (auto it = sized.find(key); it != sized.end()) {
        it->second.used = ++uses;
        return it->second.font;
    }
    // Sizes come from animations too, and each open size keeps its glyphs
    // and shaping caches (a few hundred KiB): the least recently used size
    // closes when another opens.
    if (sized.size() >= MAX_OPEN_SIZES) {
        auto oldest = std::min_element(sized.begin(), sized.end(),
                                       [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        TTF_CloseFont(oldest->second.font);
        sized.erase(oldest);
    }
    StartupTrace::Span span("fonts");
    TTF_Font* font = OpenFile(int(face), pixelSize, faceIndex[int(face)]);
    if (!font) {
        Log("Font " + paths[int(face)] + " could not be opened at size " + std::to_string(pixelSize) + ": "
            + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    sized[key] = { font, ++uses };
    return font;
}

float FontStack::ScaleFor(Face face, int pixelSize)
{
    return face == Face::Emoji ? float(pixelSize) / float(EMOJI_STRIKE_SIZE) : 1.0f;
}

char32_t FontStack::NextCodepoint(std::string_view s, size_t& pos)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        c = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        c = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        c = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return REPLACEMENT;
    }
    if (pos + size_t(length) > s.size()) {
        ++pos;
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i) {
        unsigned char b = byte(pos + size_t(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return REPLACEMENT;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF)) {
        ++pos;
        return REPLACEMENT;
    }
    pos += size_t(length);
    return c;
}

void FontStack::AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}
