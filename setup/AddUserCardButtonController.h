// The button under the last user card that opens the editor for a new card.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

class AddUserCardButtonController : public engine::ComponentOf<AddUserCardButtonController> {
public:
    std::function<void()> onClickCallback;

    void InitializeAddButton(std::function<void()> callback) { onClickCallback = std::move(callback); }
    // Bound to the button.
    void OnClick()
    {
        if (onClickCallback)
            onClickCallback();
    }
};
