// What the page's tests ask of the running game: whether a player could tap
// a node and where (the engine's one hit rule), the text a node shows, the
// scene on screen; and a whole script played in the page by the engine's
// script player, as the desktop program's --script plays it. Positions are
// window pixels (the canvas' backing store); the tests turn them into page
// positions and tap there with real pointer events.
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/input/HitTest.h"
#include "engine/render/CanvasTransform.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/InputScript.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/script/ScriptTarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

// A random source that plays the same game for the same seed (xorshift64*),
// so a test can play a known deck.
class SeededRandom : public engine::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ULL) { }
    int Range(int min, int max) override
    {
        if (max <= min)
            return min;
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        std::uint64_t r = (state * 0x2545F4914F6CDD1DULL) >> 11;
        return min + int(r % std::uint64_t(std::int64_t(max) - min));
    }

private:
    std::uint64_t state;
};

// status, x, y, width, height
float nodeAnswer[5];
// The canvas's width and height in canvas units.
float canvasAnswer[2];
std::string textAnswer;

// A script run inside one call: every frame exactly 1/60 s, drawn when the
// run ends. A script's `shot FILE` steps fail here: the page can capture its
// canvas, but has no files to write it to (the tests take their own
// screenshots through the browser).
class PageScriptTarget : public engine::ScriptTarget {
public:
    explicit PageScriptTarget(engine::WebBackend& backend) : backend(backend) { }
    int WindowWidth() const override { return backend.WindowWidth(); }
    int WindowHeight() const override { return backend.WindowHeight(); }
    void Frame(const engine::InputState& input) override { backend.ScriptFrame(input); }
    bool AtRest() const override { return !engine::Engine::Instance()->NeedsRedraw(); }
    bool WantsTextInput() const override { return engine::Engine::Instance()->WantsTextInput(); }
    bool SaveScreenshot(const std::string&, std::string& error) override
    {
        error = "the page keeps no files to write a screenshot to";
        return false;
    }
    bool Stopped() const override { return false; }

private:
    engine::WebBackend& backend;
};

}

extern "C" {

// The size of the canvas the window has now (1080 units on its short side),
// which script positions count in.
EMSCRIPTEN_KEEPALIVE const float* hw_canvas_size()
{
    engine::WebBackend* backend = engine::WebBackend::Instance();
    engine::Vec2 size = backend ? engine::CanvasTransform::ForWindow(backend->WindowWidth(), backend->WindowHeight()).canvasSize
                                : engine::Vec2 { 1080, 1920 };
    canvasAnswer[0] = size.x;
    canvasAnswer[1] = size.y;
    return canvasAnswer;
}

// status: 0 found, 1 no such node, 2 hidden (inactive, transparent, clipped
// away), 3 covered by another node that would take the tap.
EMSCRIPTEN_KEEPALIVE const float* hw_find_node(const char* path)
{
    nodeAnswer[0] = 1;
    engine::WebBackend* backend = engine::WebBackend::Instance();
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (!backend || !scenes || !path)
        return nodeAnswer;
    engine::TapQuery q = engine::QueryTap(*scenes, path, backend->WindowWidth(), backend->WindowHeight());
    switch (q.status) {
    case engine::TapQuery::Status::Found: nodeAnswer[0] = 0; break;
    case engine::TapQuery::Status::Missing: nodeAnswer[0] = 1; break;
    case engine::TapQuery::Status::Hidden: nodeAnswer[0] = 2; break;
    case engine::TapQuery::Status::Covered: nodeAnswer[0] = 3; break;
    }
    nodeAnswer[1] = q.rect.x;
    nodeAnswer[2] = q.rect.y;
    nodeAnswer[3] = q.rect.width;
    nodeAnswer[4] = q.rect.height;
    return nodeAnswer;
}

// Why the node cannot be tapped, in the script player's words; "" when it can.
EMSCRIPTEN_KEEPALIVE const char* hw_tap_failure(const char* path)
{
    textAnswer.clear();
    engine::WebBackend* backend = engine::WebBackend::Instance();
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    if (backend && scenes && path)
        textAnswer = engine::DescribeTapFailure(
            engine::QueryTap(*scenes, path, backend->WindowWidth(), backend->WindowHeight()), path);
    return textAnswer.c_str();
}

// The value of the node's TextInput, else the text of its Text component (or
// of the first one below it); "" when none.
EMSCRIPTEN_KEEPALIVE const char* hw_node_text(const char* path)
{
    textAnswer.clear();
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    engine::Node* node = scenes && path ? scenes->Find(path) : nullptr;
    if (node && node->GetComponent<engine::TextInput>()) {
        textAnswer = node->GetComponent<engine::TextInput>()->GetText();
    } else if (node) {
        const engine::Text* text = node->GetComponent<engine::Text>();
        if (!text)
            text = node->GetComponentInChildren<engine::Text>();
        if (text)
            textAnswer = text->GetText();
    }
    return textAnswer.c_str();
}

// The texts of every active Text below the node, in tree order, one a line.
EMSCRIPTEN_KEEPALIVE const char* hw_texts_under(const char* path)
{
    textAnswer.clear();
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    engine::Node* node = scenes && path ? scenes->Find(path) : nullptr;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (!n.IsActiveInHierarchy())
            return;
        if (const engine::Text* text = n.GetComponent<engine::Text>(); text && !text->GetText().empty())
            textAnswer += text->GetText() + "\n";
        for (int i = 0; i < n.GetChildCount(); ++i)
            walk(n.GetChild(i));
    };
    if (node)
        walk(*node);
    return textAnswer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* hw_scene_name()
{
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    textAnswer = scenes ? scenes->GetActiveSceneName() : "";
    return textAnswer.c_str();
}

// Every random choice from now on comes from `seed`.
EMSCRIPTEN_KEEPALIVE void hw_seed_random(int seed)
{
    static SeededRandom* source = nullptr;
    delete source;
    source = new SeededRandom(std::uint64_t(std::uint32_t(seed)));
    engine::Services::InstallRandom(source);
}

// Plays a whole script now; "" when every step was carried out, else the
// player's one line.
EMSCRIPTEN_KEEPALIVE const char* hw_play_script(const char* source)
{
    textAnswer.clear();
    engine::WebBackend* backend = engine::WebBackend::Instance();
    if (!backend || !engine::Engine::Instance())
        return textAnswer.c_str();
    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::Parse(source ? source : "", error);
    if (!script) {
        textAnswer = error.empty() ? "the script could not be read" : error;
        return textAnswer.c_str();
    }
    PageScriptTarget target(*backend);
    engine::ScriptPlayer player(target);
    engine::ScriptPlayer::Result result = player.Play(*script);
    backend->EndScript();
    if (result.exitCode != 0)
        textAnswer = result.message.empty() ? "the script failed" : result.message;
    return textAnswer.c_str();
}

}
