// The browser frame loop and the functions the page calls.
#include "engine/web/WebBackend.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/StartupTrace.h"
#include "engine/audio/Mixer.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/text/TextScript.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/web/WebContract.h"
#include "engine/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

WebBackend* instance = nullptr;

// The page reads the codes from the same table (WebContract.txt); here they
// are held to the engine's own values, so a new kind, key or outcome that the
// table lacks stops the build instead of reaching the page as another one.
namespace C = WebContract;
static_assert(C::COMMAND::WORDS == WebBackend::WORDS);
using Kind = DrawCommand::Kind;
static_assert(C::KIND::RECT == int(Kind::Rect) && C::KIND::ROUNDED == int(Kind::RoundedRect)
              && C::KIND::CIRCLE == int(Kind::Circle) && C::KIND::PICTURE == int(Kind::Picture)
              && C::KIND::TEXT == int(Kind::Text) && C::KIND::PUSH_CLIP == int(Kind::PushClip)
              && C::KIND::POP_CLIP == int(Kind::PopClip));
using Change = TouchQueue::Change;
static_assert(C::POINTER::DOWN == int(Change::Down) && C::POINTER::MOVE == int(Change::Move)
              && C::POINTER::UP == int(Change::Up) && C::POINTER::CANCEL == int(Change::Cancel));
static_assert(C::KEY::BACK == int(Key::Back) && C::KEY::BACKSPACE == int(Key::Backspace)
              && C::KEY::DELETE == int(Key::Delete) && C::KEY::ENTER == int(Key::Enter)
              && C::KEY::LEFT == int(Key::Left) && C::KEY::RIGHT == int(Key::Right)
              && C::KEY::HOME == int(Key::Home) && C::KEY::END == int(Key::End) && C::KEY::UP == int(Key::Up)
              && C::KEY::DOWN == int(Key::Down) && C::KEY::TAB == int(Key::Tab)
              && C::KEY::BACK_TAB == int(Key::BackTab) && C::KEY::SPACE == int(Key::Space)
              && C::KEY::M == int(Key::M));
constexpr int KEY_COUNT = C::KEY::M + 1;
static_assert(C::OFFER::SHARED == int(FileOffer::Shared) && C::OFFER::CANCELLED == int(FileOffer::Cancelled)
              && C::OFFER::DOWNLOADED == int(FileOffer::Downloaded)
              && C::OFFER::DOWNLOADED_COPIED == int(FileOffer::DownloadedCopied)
              && C::OFFER::FAILED == int(FileOffer::Failed));

// The sound output is kept this far ahead of what is heard.
constexpr int AUDIO_AHEAD_FRAMES = Mixer::DEFAULT_SAMPLE_RATE / 5;
constexpr int AUDIO_BLOCK_FRAMES = 1024;

// The HTML input sits on the field; its text is a little smaller than the
// field's height, like the engine's own label.
constexpr float INPUT_TEXT_RATIO = 0.5f;

// The value typed into the HTML input since the last frame; applied at the
// start of the next one.
bool textPending = false;
std::string pendingText;

}

WebBackend::WebBackend()
{
    assert(!instance);
    instance = this;
    Services::InstallDevice(&device);
    Services::InstallCapture(this);
}

WebBackend::~WebBackend()
{
    if (Services::Capture() == this)
        Services::InstallCapture(nullptr);
    Services::InstallDevice(nullptr);
    instance = nullptr;
}

WebBackend* WebBackend::Instance() { return instance; }

void WebBackend::Start(Engine& e, Mixer& m)
{
    engine = &e;
    mixer = &m;
    forceDraw = true;
    WebPlatform::RequestFrame();
}

void WebBackend::Resize(int w, int h, float ratio)
{
    if (w <= 0 || h <= 0)
        return;
    width = w;
    height = h;
    pixelRatio = ratio > 0 ? ratio : 1;
    device.SetScreenSize(w, h, pixelRatio);
    forceDraw = true;
    WebPlatform::RequestFrame();
}

void WebBackend::TextChanged(const std::string& value)
{
    textPending = true;
    pendingText = value;
    WebPlatform::RequestFrame();
}

bool WebBackend::Frame(double nowSeconds)
{
    if (!engine)
        return false;
    ++frames;
    device.BeginFrame(nowSeconds, idleBefore);
    device.DeliverFileOffers();
    if (textPending) {
        textPending = false;
        if (TextInput* focus = engine->Events().GetFocus()) {
            // The engine's input keeps what both share at the start and takes
            // the rest as typed, so its limit and its filters still apply.
            const std::string& current = focus->GetText();
            size_t common = 0;
            for (size_t a = 0, b = 0; a < current.size() && b < pendingText.size();) {
                size_t na = a, nb = b;
                if (Utf8::Next(current, na) != Utf8::Next(pendingText, nb))
                    break;
                a = na;
                b = nb;
                common = a;
            }
            if (common < current.size())
                focus->SetText(current.substr(0, common));
            if (common < pendingText.size())
                focus->ReceiveText(pendingText.substr(common));
            // The page's field is told the value again whenever the game's
            // took less than it holds (past the limit, a filtered character),
            // so the two never disagree.
            inputValue = pendingText;
        }
    }
    engine->Frame(input.TakeFrame(width, height));
    UpdateTextInput();
    if (forceDraw || drawnStamp != Node::ChangeStamp()) {
        Draw();
        drawnStamp = Node::ChangeStamp();
        forceDraw = false;
        if (draws == 1 && afterFirstFrame)
            // When the page is idle (the first screen taking its first taps
            // comes first), or at the latest after two seconds.
            ScheduleIdle();
        if (StartupTrace::Enabled()) {
            StartupTrace::Phase("first canvas drawing");
            Log(StartupTrace::Finish());
        }
    }
    bool more = engine->NeedsRedraw() || input.HasPending() || textPending || device.HasFileOffersToDeliver();
    idleBefore = !more;
    // At rest the page runs no frame until input comes, or until the engine's
    // next wake (a timed wait ending, a store retrying a refused write).
    if (!more) {
        double wake = engine->NextWake();
        if (std::isfinite(wake))
            WebPlatform::RequestFrameAfter(std::max(0.0, wake - device.RealtimeSinceStartup()));
    }
    return more;
}

bool WebBackend::CapturePng(std::vector<unsigned char>& png, std::string& error)
{
    if (!engine) {
        error = "the game has not started";
        return false;
    }
    // The picture is what the list shows now, even when the last drawing
    // was skipped because nothing moved.
    Draw();
    drawnStamp = Node::ChangeStamp();
    if (!WebPlatform::CanvasPng(png)) {
        error = "the browser could not encode the canvas";
        return false;
    }
    return true;
}

void WebBackend::Draw()
{
    ++draws;
    // Han characters take the shapes of the script the game's texts are in.
    if (TextScriptGeneration() != drawnScriptGeneration) {
        drawnScriptGeneration = TextScriptGeneration();
        WebPlatform::SetTextLanguage(TextScriptLanguageTag(CurrentTextScript()));
    }
    const std::vector<DrawCommand>& list = engine->GetDrawList().Commands();
    commands.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& d = list[i];
        Command& c = commands[i];
        c.kind = std::int32_t(d.kind);
        c.x = d.rect.x;
        c.y = d.rect.y;
        c.width = d.rect.width;
        c.height = d.rect.height;
        c.r = d.color.r;
        c.g = d.color.g;
        c.b = d.color.b;
        c.a = d.color.a;
        c.rotation = d.rotation;
        c.centerX = d.rotationCenter.x;
        c.centerY = d.rotationCenter.y;
        c.radiusOrSize = d.kind == DrawCommand::Kind::Text ? d.fontSize : d.radius;
        c.texture = std::int32_t(d.texture);
        c.sx = d.source.x;
        c.sy = d.source.y;
        c.sw = d.source.width;
        c.sh = d.source.height;
        c.text = std::int32_t(reinterpret_cast<std::uintptr_t>(d.text.data()));
        c.length = std::int32_t(d.text.size());
    }
    WebPlatform::Draw(commands.data(), int(commands.size()));
}

void WebBackend::UpdateTextInput()
{
    TextInput* focus = engine->Events().GetFocus();
    if (!focus) {
        if (inputShown) {
            inputShown = false;
            WebPlatform::PlaceTextInput(false, 0, 0, 0, 0, 0, "", 0);
        }
        return;
    }
    Rect r = engine->TextInputRect();
    float rect[4] = { r.x, r.y, r.width, r.height };
    bool moved = !std::equal(rect, rect + 4, inputRect);
    if (inputShown && !moved && focus->GetText() == inputValue)
        return;
    inputShown = true;
    std::copy(rect, rect + 4, inputRect);
    inputValue = focus->GetText();
    const Text* shown = focus->GetTextComponent();
    // A screen reader names the page's field after the game's hint in it
    // ("Name", "Description"), else after the field itself.
    std::string label = focus->GetNode().GetName();
    if (Node* hint = focus->GetPlaceholder())
        if (const Text* hintText = hint->GetComponent<Text>(); hintText && !hintText->GetText().empty())
            label = hintText->GetText();
    // The lowest point a phone keyboard should leave in sight (window pixels).
    float keptBottom = std::max(r.YMax(), engine->TextInputKeptRect().YMax());
    WebPlatform::PlaceTextInput(true, r.x, r.y, r.width, r.height, r.height * INPUT_TEXT_RATIO, inputValue,
                                focus->GetCharacterLimit(), shown && shown->GetWrap(), label, keptBottom);
}

bool WebBackend::PumpAudio(bool audible)
{
    if (!mixer)
        return false;
    // Nothing plays: no more (silent) blocks, only the queued end of the
    // last sound still to be heard. Pushing on would keep the queue full and
    // the pump's timer running for as long as the page is open.
    if (mixer->GetNumPlaying() == 0)
        return audible && WebPlatform::AudioQueued() > 0;
    int queued = WebPlatform::AudioQueued();
    static std::vector<float> block;
    int channels = mixer->GetChannels();
    while (queued < AUDIO_AHEAD_FRAMES) {
        block.resize(size_t(AUDIO_BLOCK_FRAMES * channels));
        mixer->Render(block.data(), AUDIO_BLOCK_FRAMES);
        // Without a running output the mix still moves on in real time, so
        // sounds end and free their voices as they would with a speaker.
        if (audible)
            WebPlatform::AudioPush(block.data(), AUDIO_BLOCK_FRAMES, mixer->GetSampleRate());
        queued += AUDIO_BLOCK_FRAMES;
        if (!audible)
            break;
    }
    return mixer->GetNumPlaying() > 0 || (audible && WebPlatform::AudioQueued() > 0);
}

void WebBackend::ScriptFrame(const InputState& scripted)
{
    if (!engine)
        return;
    ++frames;
    device.SetFixedStep(1.0f / 60.0f);
    device.BeginFrame(WebPlatform::NowSeconds(), false);
    InputState state = scripted;
    state.windowWidth = width;
    state.windowHeight = height;
    engine->Frame(state);
    UpdateTextInput();
}

void WebBackend::EndScript()
{
    device.SetFixedStep(0);
    forceDraw = true;
    WebPlatform::RequestFrame();
}

void WebBackend::RunAfterFirstFrame()
{
    std::function<void()> work = std::move(afterFirstFrame);
    afterFirstFrame = nullptr;
    if (work)
        work();
}

void WebBackend::WhenIdle(std::function<bool()> step)
{
    idleStep = std::move(step);
    if (idleStep && draws > 0)
        ScheduleIdle();
}

void WebBackend::ScheduleIdle()
{
    if (idleScheduled)
        return;
    idleScheduled = true;
    EM_ASM({
        var run = function() { Module._hw_idle(); };
        if (window.requestIdleCallback) requestIdleCallback(run, { timeout: 2000 });
        else setTimeout(run, 200);
    });
}

void WebBackend::RunIdleStepSoon()
{
    if (!idleStep || idleStepSoon)
        return;
    idleStepSoon = true;
    EM_ASM({ setTimeout(function() { Module._hw_idle_step(); }, 0); });
}

void WebBackend::RunIdleStep()
{
    idleStepSoon = false;
    if (idleStep && !idleStep())
        idleStep = nullptr;
}

void WebBackend::RunIdle()
{
    idleScheduled = false;
    // One piece of work a call: the page's next frame never waits on more.
    if (afterFirstFrame)
        RunAfterFirstFrame();
    else if (idleStep && !idleStep())
        idleStep = nullptr;
    if (afterFirstFrame || idleStep)
        ScheduleIdle();
}

bool WebBackend::IsResting() const
{
    return engine && !engine->NeedsRedraw() && !input.HasPending() && !textPending && !forceDraw
        && !device.HasFileOffersToDeliver();
}

}

using engine::WebBackend;

// The page's calls into the game.
extern "C" {

EMSCRIPTEN_KEEPALIVE void hw_resize(int width, int height, float pixelRatio)
{
    if (WebBackend* b = WebBackend::Instance())
        b->Resize(width, height, pixelRatio);
}

EMSCRIPTEN_KEEPALIVE void hw_idle()
{
    if (WebBackend* b = WebBackend::Instance())
        b->RunIdle();
}

EMSCRIPTEN_KEEPALIVE void hw_idle_step()
{
    if (WebBackend* b = WebBackend::Instance())
        b->RunIdleStep();
}

EMSCRIPTEN_KEEPALIVE int hw_frame(double nowSeconds)
{
    WebBackend* b = WebBackend::Instance();
    return b && b->Frame(nowSeconds) ? 1 : 0;
}

// change: a POINTER code; position in window pixels.
EMSCRIPTEN_KEEPALIVE void hw_pointer(int change, int id, float x, float y)
{
    WebBackend* b = WebBackend::Instance();
    if (!b || change < engine::WebContract::POINTER::DOWN || change > engine::WebContract::POINTER::CANCEL)
        return;
    // A touch before the page was idle: the work waiting for idle time is
    // done first (the sound manager, whose clips are made as they play), so
    // the sounds the touch makes play; and while the finger is down, the
    // next idle step (the clip a match plays first) in a task of its own.
    if (change == 0) {
        b->RunAfterFirstFrame();
        b->RunIdleStepSoon();
    }
    b->Input().QueuePointer(engine::WebInput::Change(change), id, { x, y });
    engine::WebPlatform::RequestFrame();
}

EMSCRIPTEN_KEEPALIVE void hw_hover(int present, float x, float y)
{
    if (WebBackend* b = WebBackend::Instance()) {
        b->Input().QueueHover(present != 0, { x, y });
        engine::WebPlatform::RequestFrame();
    }
}

EMSCRIPTEN_KEEPALIVE void hw_wheel(float notches, float x, float y)
{
    if (WebBackend* b = WebBackend::Instance()) {
        b->Input().QueueWheel(notches, { x, y });
        engine::WebPlatform::RequestFrame();
    }
}

// key: a KEY code (an engine::Key); the back key acts when released.
EMSCRIPTEN_KEEPALIVE void hw_key(int key, int down)
{
    WebBackend* b = WebBackend::Instance();
    if (!b || key < 0 || key >= engine::KEY_COUNT)
        return;
    auto k = engine::Key(key);
    if (down)
        b->Input().QueueKeyDown(k);
    else
        b->Input().QueueKeyUp(k);
    engine::WebPlatform::RequestFrame();
}

EMSCRIPTEN_KEEPALIVE void hw_text_changed(const char* utf8)
{
    if (WebBackend* b = WebBackend::Instance())
        b->TextChanged(utf8 ? utf8 : "");
}

EMSCRIPTEN_KEEPALIVE void hw_composition(const char* utf8)
{
    if (WebBackend* b = WebBackend::Instance()) {
        b->Input().SetComposition(utf8 ? utf8 : "");
        engine::WebPlatform::RequestFrame();
    }
}

EMSCRIPTEN_KEEPALIVE void hw_clipboard(const char* utf8)
{
    if (WebBackend* b = WebBackend::Instance())
        b->Device().RememberClipboard(utf8 ? utf8 : "");
}

// outcome: an OFFER code (an engine::FileOffer).
EMSCRIPTEN_KEEPALIVE void hw_file_offered(int id, int outcome)
{
    WebBackend* b = WebBackend::Instance();
    if (!b || outcome < engine::WebContract::OFFER::SHARED || outcome > engine::WebContract::OFFER::FAILED)
        return;
    b->Device().FileOffered(id, engine::FileOffer(outcome));
    // What the answer shows (a toast) needs a frame.
    engine::WebPlatform::RequestFrame();
}

// A file served beside the game that the game asked for (FetchPageFile):
// its bytes, or a length below zero when the page could not fetch it.
EMSCRIPTEN_KEEPALIVE void hw_page_file(int id, const unsigned char* data, int length)
{
    WebBackend* b = WebBackend::Instance();
    if (!b)
        return;
    std::optional<std::string> bytes;
    if (length >= 0)
        bytes.emplace(reinterpret_cast<const char*>(data), data ? std::size_t(length) : 0);
    b->Device().PageFileFetched(id, std::move(bytes));
    engine::WebPlatform::RequestFrame();
}

// The most bytes of a dropped or chosen file the page reads (one more is
// read, so a larger file still shows as larger than that).
EMSCRIPTEN_KEEPALIVE int hw_received_file_limit() { return int(engine::ReceivedFile::MAX_BYTES); }

// A file dropped on the page or chosen in the file chooser, read by the page;
// unreadable when the browser could not read it.
EMSCRIPTEN_KEEPALIVE void hw_file_received(const char* name, const unsigned char* data, int length, int unreadable)
{
    WebBackend* b = WebBackend::Instance();
    if (!b)
        return;
    engine::ReceivedFile file;
    file.name = name ? name : "";
    std::size_t size = data && length > 0 ? std::min(std::size_t(length), engine::ReceivedFile::MAX_BYTES + 1) : 0;
    if (size > 0)
        file.bytes.assign(reinterpret_cast<const char*>(data), size);
    file.unreadable = unreadable != 0;
    b->Input().QueueReceivedFile(std::move(file));
    engine::WebPlatform::RequestFrame();
}

EMSCRIPTEN_KEEPALIVE int hw_audio_pump(int audible)
{
    WebBackend* b = WebBackend::Instance();
    return b && b->PumpAudio(audible != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int hw_sound_playing()
{
    return engine::Mixer::Default().GetNumPlaying() > 0 ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int hw_is_resting()
{
    WebBackend* b = WebBackend::Instance();
    return b && b->IsResting() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int hw_frame_count()
{
    WebBackend* b = WebBackend::Instance();
    return b ? b->FrameCount() : 0;
}

EMSCRIPTEN_KEEPALIVE int hw_draw_count()
{
    WebBackend* b = WebBackend::Instance();
    return b ? b->DrawCount() : 0;
}

}
