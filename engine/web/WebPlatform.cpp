// The calls into the platform script. Each EM_JS body forwards to the `hw`
// object that engine/web/platform/*.js sets up before the game starts.
#include "engine/web/WebPlatform.h"

#include "engine/web/WebContract.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, hw_js_languages, (), { return Module.hw.newString(Module.hw.languages()); });
// The ternary gives C++ a plain 0 or 1, whatever truthy or falsy value openUrl returns.
EM_JS(int, hw_js_open_url, (const char* url), { return Module.hw.openUrl(UTF8ToString(url)) ? 1 : 0; });
EM_JS(void, hw_js_copy_text, (const char* text), { Module.hw.copyText(UTF8ToString(text)); });
// slice copies the bytes out of the WebAssembly heap, and UTF8ToString does the same for the
// strings. The page answers an offer later, when the caller's buffers may be gone, so a view into
// HEAPU8 would not do.
EM_JS(void, hw_js_share_file, (int id, const char* name, const char* type, const char* data, int length, int share,
                              const char* text, const char* title), {
    Module.hw.shareFile(id, UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(data, data + length), share !== 0,
                        UTF8ToString(text), UTF8ToString(title));
});
EM_JS(void, hw_js_choose_files, (const char* extension), { Module.hw.chooseFiles(UTF8ToString(extension)); });
EM_JS(void, hw_js_fetch_page_file, (int id, const char* name), { Module.hw.fetchPageFile(id, UTF8ToString(name)); });
EM_JS(unsigned char*, hw_js_canvas_png, (int* length), { return Module.hw.canvasPng(length); });
// The text crosses as an address and a byte length with no terminator promised, because
// MeasureText takes a string_view; the page has to stop at length.
EM_JS(double, hw_js_measure_text, (const char* text, int length), { return Module.hw.measureText(text, length); });
EM_JS(double, hw_js_line_height_ratio, (), { return Module.hw.lineHeightRatio; });
EM_JS(double, hw_js_ascent_ratio, (), { return Module.hw.ascentRatio; });
EM_JS(int, hw_js_create_emoji, (int handle, const char* emoji), { return Module.hw.createEmoji(handle, UTF8ToString(emoji)); });
EM_JS(void, hw_js_delete_picture, (int handle), { Module.hw.deletePicture(handle); });
// Only an address and a count cross: the page reads the commands from the heap by position, so the
// layout of WebBackend::Command and drawFrame have to change together.
EM_JS(void, hw_js_draw, (const void* commands, int count), { Module.hw.drawFrame(commands, count); });
// UTF8ToString is given the length since a string_view need not end in a zero byte; it stops there
// or at an earlier zero.
EM_JS(void, hw_js_set_text_language, (const char* tag, int length), {
    Module.hw.setTextLanguage(UTF8ToString(tag, length));
});
EM_JS(void, hw_js_place_input, (int visible, float x, float y, float w, float h, float size, const char* value, int limit, int sentences, const char* label, float keptBottom), {
    Module.hw.placeInput(visible != 0, x, y, w, h, size, UTF8ToString(value), limit, sentences != 0, UTF8ToString(label), keptBottom);
});
EM_JS(void, hw_js_leave_page, (), { Module.hw.quit(); });
EM_JS(void, hw_js_announce, (const char* text), { Module.hw.announce(UTF8ToString(text)); });
EM_JS(void, hw_js_set_language, (const char* tag), { Module.hw.setLanguage(UTF8ToString(tag)); });
EM_JS(void, hw_js_set_cursor, (int hand), { Module.hw.setCursor(hand !== 0); });
EM_JS(int, hw_js_has_touch, (), { return Module.hw.hasTouch() ? 1 : 0; });
EM_JS(int, hw_js_reduced_motion, (), { return Module.hw.prefersReducedMotion() ? 1 : 0; });
EM_JS(char*, hw_js_page_address, (), { return Module.hw.newString(Module.hw.pageAddress()); });
EM_JS(void, hw_js_request_frame, (), { Module.hw.requestFrame(); });
EM_JS(void, hw_js_request_frame_after, (double seconds), { Module.hw.requestFrameAfter(seconds); });
// Two results come back: the text as the returned pointer and, through state, one of the
// WebContract::STORE values that StorageGet tells apart.
EM_JS(char*, hw_js_storage_get, (const char* key, int* state), {
    return Module.hw.storageGet(UTF8ToString(key), state);
});
EM_JS(int, hw_js_storage_set, (const char* key, const char* value), {
    return Module.hw.storageSet(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0;
});
EM_JS(int, hw_js_storage_changes, (), { return Module.hw.storageChanges(); });
EM_JS(void, hw_js_audio_push, (const float* samples, int frames, int rate), { Module.hw.audioPush(samples, frames, rate); });
EM_JS(int, hw_js_audio_queued, (), { return Module.hw.audioQueued(); });
// performance.now counts milliseconds and doesn't go back when the system clock is changed; 2500
// becomes 2.5 seconds.
EM_JS(double, hw_js_now, (), { return performance.now() / 1000; });
// get returns null for a missing parameter, which becomes an empty string, so callers can't tell a
// missing one from one without a value.
EM_JS(char*, hw_js_query, (const char* name), {
    var v = new URLSearchParams(location.search).get(UTF8ToString(name));
    return Module.hw.newString(v === null ? "" : v);
});
// clang-format on

namespace engine::WebPlatform {

namespace {

// Takes a string the page allocated with malloc.
std::string Take(char* text)
{
    if (!text)
        return {};
    // The copy ends at the first zero byte. It has to be made before free, after which the
    // caller's pointer is dead.
    std::string out(text);
    std::free(text);
    return out;
}

}

std::string Languages() { return Take(hw_js_languages()); }

bool OpenUrl(const std::string& url) { return hw_js_open_url(url.c_str()) != 0; }

void CopyText(const std::string& text) { hw_js_copy_text(text.c_str()); }

void ShareFile(int id, const std::string& fileName, const std::string& mimeType, std::string_view content, bool share,
               const std::string& text, const std::string& title)
{
    // The content carries its own length, so zero bytes in it survive; the names and texts go as C
    // strings and end at their first zero.
    hw_js_share_file(id, fileName.c_str(), mimeType.c_str(), content.data(), int(content.size()), share ? 1 : 0,
                     text.c_str(), title.c_str());
}

void ChooseFiles(const std::string& extension) { hw_js_choose_files(extension.c_str()); }

void FetchPageFile(int id, const std::string& name) { hw_js_fetch_page_file(id, name.c_str()); }

bool CanvasPng(std::vector<unsigned char>& png)
{
    int length = 0;
    unsigned char* bytes = hw_js_canvas_png(&length);
    // With a null pointer or no length this assigns an empty range, which clears what png held
    // before, so a failure never leaves an old picture behind.
    png.assign(bytes, bytes + (bytes && length > 0 ? length : 0));
    // The page hands over the buffer, so it is released here once copied; free accepts null, so
    // the failed case needs no branch.
    std::free(bytes);
    return !png.empty();
}

float MeasureText(std::string_view utf8) { return float(hw_js_measure_text(utf8.data(), int(utf8.size()))); }

float LineHeightRatio() { return float(hw_js_line_height_ratio()); }

float AscentRatio() { return float(hw_js_ascent_ratio()); }

int CreateEmojiPicture(std::uint32_t handle, const std::string& emoji)
{
    // The handle goes to the page as a signed int, as in DeletePicture, so both calls name a
    // picture by the same number.
    return hw_js_create_emoji(int(handle), emoji.c_str());
}

void DeletePicture(std::uint32_t handle) { hw_js_delete_picture(int(handle)); }

void Draw(const void* commands, int count) { hw_js_draw(commands, count); }

void SetTextLanguage(std::string_view tag) { hw_js_set_text_language(tag.data(), int(tag.size())); }

void PlaceTextInput(bool visible, float x, float y, float width, float height, float fontSize,
                    const std::string& value, int characterLimit, bool sentences, const std::string& label,
                    float keptBottom)
{
    hw_js_place_input(visible ? 1 : 0, x, y, width, height, fontSize, value.c_str(), characterLimit, sentences ? 1 : 0,
                      label.c_str(), keptBottom);
}

void LeavePage() { hw_js_leave_page(); }

void Announce(const std::string& text) { hw_js_announce(text.c_str()); }

void SetPageLanguage(const std::string& tag) { hw_js_set_language(tag.c_str()); }

void SetPointerCursor(bool hand) { hw_js_set_cursor(hand ? 1 : 0); }

bool HasTouch() { return hw_js_has_touch() != 0; }

bool PrefersReducedMotion() { return hw_js_reduced_motion() != 0; }

std::string PageAddress() { return Take(hw_js_page_address()); }

void RequestFrame() { hw_js_request_frame(); }

void RequestFrameAfter(double seconds) { hw_js_request_frame_after(seconds); }

std::string StorageGet(const std::string& key, bool& has, bool& failed)
{
    // Starts as NOTHING, so if the page leaves state alone the result is neither has nor failed.
    int state = WebContract::STORE::NOTHING;
    std::string value = Take(hw_js_storage_get(key.c_str(), &state));
    // VALUE sets only has, REFUSED only failed, and NOTHING neither. Callers should test has
    // rather than the text, as a stored value can itself be empty.
    has = state == WebContract::STORE::VALUE;
    failed = state == WebContract::STORE::REFUSED;
    return value;
}

bool StorageSet(const std::string& key, const std::string& value)
{
    return hw_js_storage_set(key.c_str(), value.c_str()) != 0;
}

unsigned StorageChangesElsewhere() { return static_cast<unsigned>(hw_js_storage_changes()); }

void AudioPush(const float* samples, int frames, int rate) { hw_js_audio_push(samples, frames, rate); }

int AudioQueued() { return hw_js_audio_queued(); }

double NowSeconds() { return hw_js_now(); }

std::string QueryParameter(const std::string& name) { return Take(hw_js_query(name.c_str())); }

}
