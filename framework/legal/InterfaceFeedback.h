// The feedback screen's controller: rate the app in its store or write to
// its makers. Either clears the start screen's heart badge for good and
// returns to the start screen before the browser or the mail program opens.
#pragma once

#include "framework/app/InterfaceScene.h"

namespace engine {
class Text;
}

class InterfaceFeedback : public engine::ComponentOf<InterfaceFeedback, InterfaceScene> {
public:
    // Set by the screen's look: the main text, which shows the key the
    // application names (VestrelApp::GetFeedbackInfo).
    engine::Text* textMainDescription = nullptr;

    void Start() override;
    void Update() override;

    // The main text's key, from the application.
    void Initialize();
    void OnRate();
    void OnContact();
    // "misc/showaskfeedback" becomes "no", then back to the start screen.
    void RemoveFeedbackHeart();
    void OnClickBack();

    void RemapReferences(const engine::CloneMap& map) override;
};
