// A text row of the app list.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

class SlotTextController : public engine::ComponentOf<SlotTextController> {
public:
    engine::Text* text = nullptr;

    void InitializeSlotText(const std::string& value);
    void RemapReferences(const engine::CloneMap& map) override;
};
