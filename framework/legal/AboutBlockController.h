// One entry of the about list: shows its text; a tap opens its details
// panel, else its address, else does nothing.
#pragma once

#include "engine/scene/Component.h"
#include "framework/legal/AboutBlock.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Text;
}

class AboutBlockController : public engine::ComponentOf<AboutBlockController> {
public:
    using ShowDetails = std::function<void(const std::string& detailsText)>;

    // The entry's label and the button covering it, set by the template's look.
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;

    void InitializeBlock(const AboutBlock& aboutBlock, ShowDetails onShowDetails);
    // Details first (when a callback is set), then the address; nothing
    // for an entry with neither.
    void OnClick();

    // The link mark-up of the texts (aqua, made for dark pages) in the
    // theme's link colour, so links read on the page they are drawn on.
    static std::string ThemedLinks(const std::string& text);

    const AboutBlock* GetAboutBlock() const { return aboutBlock ? &*aboutBlock : nullptr; }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::optional<AboutBlock> aboutBlock;
    ShowDetails onShowDetails;
};
