// The page's side of the backend, as plain C++ calls: each one calls a
// function of the platform script (engine/web/platform/*.js) that the bundle
// carries. Strings cross as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::WebPlatform {

// navigator.languages, one tag a line, most preferred first.
std::string Languages();
bool OpenUrl(const std::string& url);
void CopyText(const std::string& text);
// Offers a file to the player: with `share`, the Web Share API where the
// browser shares files, else (or when sharing fails) a download, with `text`
// copied to the clipboard. The page answers later through hw_file_offered
// with `id` and an engine::FileOffer value.
void ShareFile(int id, const std::string& fileName, const std::string& mimeType, std::string_view content, bool share,
               const std::string& text, const std::string& title);
// Opens the browser's file chooser; the chosen files come back through
// hw_file_received.
void ChooseFiles(const std::string& extension);
// Asks the page for a file served beside the game; the page answers through
// hw_page_file with `id`, during this call when it holds the file already
// (fetched early, Module.earlyFiles), else once its fetch ends.
void FetchPageFile(int id, const std::string& name);
// The canvas as it shows now, encoded as a PNG; false when the browser
// cannot encode it.
bool CanvasPng(std::vector<unsigned char>& png);

// Width of a line of text at the reference size of 100 px, in px.
float MeasureText(std::string_view utf8);
// Line height and ascent over the font size, from the Latin font.
float LineHeightRatio();
float AscentRatio();

// Draws an emoji once into a square picture of its own; returns the picture's
// side in pixels, 0 when the browser could not draw it.
int CreateEmojiPicture(std::uint32_t handle, const std::string& emoji);
void DeletePicture(std::uint32_t handle);
// Draws the frame: `count` commands of WebBackend::WORDS words at `commands`.
void Draw(const void* commands, int count);
// The language Han characters are drawn and measured in ("zh-Hans", "ja"):
// the canvas's lang, and the CJK fonts named in that language's order.
void SetTextLanguage(std::string_view tag);

// The HTML input over the focused text input: shown at the rect (window
// pixels), or hidden when `visible` is false. `value` is the input's text;
// `sentences` (a field whose text wraps: a description) has a phone keyboard
// capitalise the first word of each sentence instead of every word (names).
// `keptBottom` is the lowest window y a phone keyboard should leave in sight
// with the field (its pop-up's buttons).
void PlaceTextInput(bool visible, float x, float y, float width, float height, float fontSize,
                    const std::string& value, int characterLimit, bool sentences = false,
                    const std::string& label = "", float keptBottom = 0);

// The page around the canvas: the live region a screen reader follows, the
// page's `lang`, the cursor over the canvas, and what the browser says of the
// device (a touch screen; less motion asked for).
void Announce(const std::string& text);
void SetPageLanguage(const std::string& tag);
void SetPointerCursor(bool hand);
bool HasTouch();
bool PrefersReducedMotion();
// The page's own address, without its query ("https://example.org/game/").
std::string PageAddress();

// Goes back in the browser's history past the game's own entry (the game
// quits: the page before it shows); nothing when the page was the first.
void LeavePage();

// Asks for one more animation frame.
void RequestFrame();
// Asks for one after `seconds`.
void RequestFrameAfter(double seconds);

// The browser store: the value under `key`, or nothing (has = false).
std::string StorageGet(const std::string& key, bool& has, bool& failed);
// False when the browser refused the write (quota, private mode).
bool StorageSet(const std::string& key, const std::string& value);
// How many times another tab of the page's origin changed the stored values.
unsigned StorageChangesElsewhere();

// Feeds the sound output with interleaved stereo samples at `rate`.
void AudioPush(const float* samples, int frames, int rate);
// Frames the sound output holds that are not yet played.
int AudioQueued();

double NowSeconds();

// A parameter of the page's address ("?scene=Gallery"); "" when absent.
std::string QueryParameter(const std::string& name);

}
