// Where a line may break, and how a paragraph's pieces are shared out over
// lines. Latin text breaks at spaces and after a hyphen inside a word;
// Chinese and Japanese break between characters, except where their line
// rules forbid it: no line starts with closing punctuation, a middle dot, a
// small kana or the long vowel mark, none ends with opening punctuation, and
// a number stays with its decimal point and its unit ("4.5亿", "24小时"), a
// Latin word and a short katakana word stay whole (a long one, a foreign
// name or title, breaks between its kana or after its middle dot). Japanese
// lines also keep a word whole where they can: a break between two words
// costs nothing, one inside a word costs a little evenness. Pure functions,
// tested with case tables.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine::LineBreak {

// Characters a line must not start with: closing brackets and quotes, CJK
// and Latin sentence punctuation, middle dots, small kana, the long vowel
// mark and the iteration marks.
bool IsLineStartForbidden(char32_t c);
// Characters a line must not end with: opening brackets and quotes.
bool IsLineEndForbidden(char32_t c);
// Katakana, the long vowel mark and half-width katakana: one word.
bool IsKatakana(char32_t c);

// For each code point, whether a line may break just before it. The first is
// never a break; a space lets the line break after it (never before it); a
// "\n" is a break of its own and is not marked here.
// Without `hyphens`, a word never breaks after its own hyphen.
std::vector<bool> Opportunities(std::span<const char32_t> text, bool hyphens = true);
// For each code point, whether it lies inside a pair of brackets or quotes
// (《…》, “…”, 「…」, （…）…) or inside a long katakana word: a break there
// is allowed but taken only when keeping the pair or the word whole would
// cost a line.
std::vector<bool> InsideBrackets(std::span<const char32_t> text);

// How much a break just before each code point of a Japanese text would cut
// a word. A break is free after a particle or a verb's "て" that leads into
// a new word (kanji, katakana, Latin: "が|発売"), after "を", between
// katakana or Latin and the kanji of a new word ("ソニー|本社") and at
// punctuation. It cuts lightly inside a compound where its script changes
// ("金|メダル", "ブラウン|GP", "乗り|越える"), and firmly inside a run of
// kanji ("射|殺"), before the kana that end a word (okurigana, a particle:
// "発売|される", "任天堂|が"), between two hiragana, and before a kanji
// suffix of a foreign word ("アカデミー|賞").
// The line rules allow every one of these breaks; a cut only costs
// evenness. A text without kana is not Japanese: nothing of it is marked.
enum class WordCut : unsigned char { None, Light, Firm };
std::vector<WordCut> JapaneseWordCuts(std::span<const char32_t> text);

// One unbreakable piece of a paragraph: its width with the spaces that
// follow it, and the width of those spaces (they vanish at a line's end).
struct Item {
    float width = 0;
    float trailingSpace = 0;
    // A break before this item splits a bracketed title or quote.
    bool discouraged = false;
    // Its characters, spaces aside: a line of one character is avoided.
    std::size_t characters = 1;
    // How much a break before this item cuts a Japanese word.
    WordCut cut = WordCut::None;
};

// The index of the first item of every line after the first: lines never
// wider than `limit` unless one item alone is. Greedy fills each line in
// turn. Balanced keeps the greedy number of lines but makes them as even as
// the items allow (13 characters are 7 + 6, not 12 + 1), the way Chinese and
// Japanese text is set in short blocks: it avoids a line of a single item,
// a break inside brackets and, less firmly, a break that cuts a Japanese
// word, unless evenness costs too much.
std::vector<std::size_t> Greedy(std::span<const Item> items, float limit);
std::vector<std::size_t> Balanced(std::span<const Item> items, float limit);

}
