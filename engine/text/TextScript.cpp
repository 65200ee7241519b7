// The current text script; see TextScript.h.
#include "engine/text/TextScript.h"

namespace engine {

namespace {

TextScript currentScript = TextScript::Latin;
std::uint32_t generation = 0;

}

TextScript CurrentTextScript() { return currentScript; }

std::uint32_t TextScriptGeneration() { return generation; }

void SetTextScript(TextScript script)
{
    // Setting the current script again leaves the generation alone, so backends see no change.
    // Going from Latin to Japanese and back to Latin adds two.
    if (script == currentScript)
        return;
    currentScript = script;
    ++generation;
}

std::string_view TextScriptLanguageTag(TextScript script)
{
    return script == TextScript::Japanese ? "ja" : "zh-Hans";
}

}
