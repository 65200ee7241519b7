// SDL event translation into the engine's input state.
#include "engine/sdl/SdlInputTranslator.h"


namespace engine {

// Gathers SDL events and scripted input between frames and hands them out as one InputState per
// TakeFrame call. Positions are converted to canvas pixels on arrival, so SetMapping has to be
// current before events are handled. Keys, typed text, wheel steps and dropped files collect in a
// pending state that is handed over whole, while touch changes go through a queue that may hold
// some back for later frames. Hover, the held mouse button and the IME composition last from frame
// to frame until an event changes them.
void SdlInputTranslator::SetMapping(float ratio, Vec2 canvasOffset, int cw, int ch, int dw, int dh)
{
    // A ratio of zero would collapse all window points onto one spot, so anything not positive
    // counts as 1.
    pixelRatio = ratio > 0 ? ratio : 1;
    offset = canvasOffset;
    canvasWidth = cw;
    canvasHeight = ch;
    drawableWidth = dw;
    drawableHeight = dh;
}

// With a ratio of 2 and an offset of 60, point 100 becomes canvas pixel 140. Positions in the bars
// come out negative or beyond the canvas and are not clamped.
Vec2 SdlInputTranslator::FromPoints(float x, float y) const { return Vec2 { x, y } * pixelRatio - offset; }

// Finger positions are fractions of the window, so they scale by the drawable size and need no
// pixel ratio: 0.5 of 1080 is 540 before the offset.
Vec2 SdlInputTranslator::FromNormalized(float x, float y) const
{
    return Vec2 { x * float(drawableWidth), y * float(drawableHeight) } - offset;
}

// Returns the id of a finger already known or assigns the next one. Ids start at 1 because touch 0
// is the mouse and the scripted touches.
int SdlInputTranslator::FingerId(SDL_FingerID finger)
{
    auto it = fingerIds.find(finger);
    if (it != fingerIds.end())
        return it->second;
    int id = nextFingerId++;
    // Ids only need to be distinct while the fingers are down.
    if (nextFingerId > 1000000)
        nextFingerId = 1;
    fingerIds[finger] = id;
    return id;
}

// Returns false for events that are ignored here. Some events carry memory that is freed below, so
// an event must not be passed in twice.
bool SdlInputTranslator::Handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events; skip their mouse copies.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return false;
        mouseDown = true;
        touches.Push(Change::Down, 0, FromPoints(float(e.button.x), float(e.button.y)));
        return true;
    case SDL_MOUSEBUTTONUP:
        // A release without a known press is dropped, for example one that arrives after the focus
        // loss below cleared the button.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown)
            return false;
        mouseDown = false;
        touches.Push(Change::Up, 0, FromPoints(float(e.button.x), float(e.button.y)));
        return true;
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        Vec2 p = FromPoints(float(e.motion.x), float(e.motion.y));
        // Motion with the button held drags touch 0; otherwise it only moves the hover point.
        if (mouseDown) {
            touches.Push(Change::Move, 0, p);
        } else {
            hoverPresent = true;
            hoverPosition = p;
        }
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            return false;
        // Flipped scrolling reports the opposite sign, which is undone here. Steps within a frame
        // add up, 1.5 and 1 giving 2.5, while the last position wins.
        float y = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            y = -y;
        pending.wheelY += y;
        pending.wheelPosition = FromPoints(float(e.wheel.mouseX), float(e.wheel.mouseY));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Mouse clicks copied as fingers would press twice.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return false;
        Change change = e.type == SDL_FINGERDOWN ? Change::Down : e.type == SDL_FINGERUP ? Change::Up : Change::Move;
        // The id is looked up before the finger is forgotten, so the release carries the same id
        // as its press. The next press gets a new one.
        int id = FingerId(e.tfinger.fingerId);
        if (change == Change::Up)
            fingerIds.erase(e.tfinger.fingerId);
        touches.Push(change, id, FromNormalized(e.tfinger.x, e.tfinger.y));
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys repeat as further key-down events, and each repeat is recorded as another
        // press.
        std::vector<Key>& keys = e.type == SDL_KEYDOWN ? pending.keysPressed : pending.keysReleased;
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            keys.push_back(Key::Back);
            return true;
        case SDLK_BACKSPACE:
            keys.push_back(Key::Backspace);
            return true;
        case SDLK_DELETE:
            keys.push_back(Key::Delete);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            keys.push_back(Key::Enter);
            return true;
        case SDLK_LEFT:
            keys.push_back(Key::Left);
            return true;
        case SDLK_RIGHT:
            keys.push_back(Key::Right);
            return true;
        case SDLK_HOME:
            keys.push_back(Key::Home);
            return true;
        case SDLK_END:
            keys.push_back(Key::End);
            return true;
        case SDLK_UP:
            keys.push_back(Key::Up);
            return true;
        case SDLK_DOWN:
            keys.push_back(Key::Down);
            return true;
        case SDLK_TAB:
            keys.push_back((e.key.keysym.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab);
            return true;
        case SDLK_SPACE:
            keys.push_back(Key::Space);
            return true;
        case SDLK_m:
            keys.push_back(Key::M);
            return true;
        default:
            return false;
        }
    }
    case SDL_TEXTINPUT:
        // Committed text replaces the unfinished composition, which would otherwise be shown
        // beside it.
        pending.typedText += e.text.text;
        composition.clear();
        return true;
    case SDL_TEXTEDITING:
        composition = e.edit.text;
        return true;
#if SDL_VERSION_ATLEAST(2, 0, 22)
    case SDL_TEXTEDITING_EXT:
        // Long compositions come in this form; the text is ours to free.
        composition = e.editExt.text ? e.editExt.text : "";
        SDL_free(e.editExt.text);
        return true;
#endif
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
            // The position keeps its last value; only the flag tells whether it counts.
            hoverPresent = false;
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The system took the pointer away: no click may come of it.
            mouseDown = false;
            // With the ids forgotten, a finger heard from again counts as a new touch.
            fingerIds.clear();
            touches.Push(Change::Cancel, TouchQueue::EVERY_TOUCH, {});
            return true;
        }
        return false;
    case SDL_DROPFILE:
        // The path is ours to free.
        if (e.drop.file) {
            pending.droppedFiles.emplace_back(e.drop.file);
            SDL_free(e.drop.file);
        }
        return true;
    default:
        return false;
    }
}

// Queues both changes at once on touch 0, which the real mouse also uses.
void SdlInputTranslator::QueueTap(Vec2 p)
{
    touches.Push(Change::Down, 0, p);
    touches.Push(Change::Up, 0, p);
}

void SdlInputTranslator::QueueDown(Vec2 p) { touches.Push(Change::Down, 0, p); }
void SdlInputTranslator::QueueMove(Vec2 p) { touches.Push(Change::Move, 0, p); }
void SdlInputTranslator::QueueUp(Vec2 p) { touches.Push(Change::Up, 0, p); }

// The press and the release land in the same frame, so code that looks for either sees the key.
void SdlInputTranslator::QueueKey(Key key)
{
    pending.keysPressed.push_back(key);
    pending.keysReleased.push_back(key);
}

void SdlInputTranslator::QueueText(const std::string& utf8) { pending.typedText += utf8; }

// Empties the pending input into a frame and adds the lasting state to it. The sizes are those of
// the latest mapping.
InputState SdlInputTranslator::TakeFrame()
{
    InputState frame = std::move(pending);
    // A moved-from state has no dependable contents, so a fresh one makes wheel, keys and text
    // start empty.
    pending = InputState {};
    frame.windowWidth = canvasWidth;
    frame.windowHeight = canvasHeight;
    frame.touches = touches.TakeFrame();
    frame.compositionText = composition;
    // While the button is held the pointer is a touch, so no hover is reported.
    frame.hoverPresent = hoverPresent && !mouseDown;
    frame.hoverPosition = hoverPosition;
    return frame;
}

// Hover and composition are lasting state rather than queued input, so they are not counted here.
bool SdlInputTranslator::HasPending() const
{
    return !pending.keysPressed.empty() || !pending.keysReleased.empty() || !pending.typedText.empty()
        || pending.wheelY != 0 || !pending.droppedFiles.empty() || touches.HasPending();
}

}
