// The toast: a short message in a dark pill near the foot of the screen, over
// every scene. It fades in, stays for a short (2 s) or a long (3.5 s) while and
// fades out; a new toast replaces the one shown. It never takes a touch. One
// per process, kept across scene loads; it is also what the device's toast
// call shows (it installs itself as the engine's toast presenter).
//
//   VestrelToast::GetOrCreate()->ShowToast("The debug information has been copied", true);
//   engine::Services::Device().ShowToast("...");   // the same toast, short
#pragma once

#include "engine/ToastPresenter.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Node;
class Text;
}

class VestrelToast : public engine::ComponentOf<VestrelToast>, public engine::ToastPresenter {
public:
    static constexpr float SHORT_SECONDS = 2.0f;
    static constexpr float LONG_SECONDS = 3.5f;
    static constexpr float FADE_IN_SECONDS = 0.2f;
    static constexpr float FADE_OUT_SECONDS = 0.3f;

    ~VestrelToast() override;

    // The living toast; nullptr when none was made yet.
    static VestrelToast* Instance() { return instance; }
    // The living toast, made on a node kept across scene loads when there is
    // none and an engine runs; nullptr without an engine.
    static VestrelToast* GetOrCreate();

    // A second toast destroys itself; the first is kept across scene loads.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool IsAnimating() const override { return IsShowing(); }

    // Shows `message` for the short or the long while, in place of any toast
    // shown; the log gets every message.
    void ShowToast(const std::string& message, bool shortToast);
    void PresentToast(const std::string& message, bool shortToast) override { ShowToast(message, shortToast); }

    // The message being shown ("" when none is).
    const std::string& GetToastString() const { return toastString; }
    bool IsShowing() const { return !toastString.empty(); }
    // The pill's current opacity, 0..1.
    float GetOpacity() const;

private:
    void Build();
    void Layout();

    static inline VestrelToast* instance = nullptr;
    std::string toastString;
    double shownAt = 0;
    float holdSeconds = 0;
    // The opacity when a new toast replaced a fading one, so it does not blink.
    float startOpacity = 0;
    engine::Node* pill = nullptr;
    engine::Image* edge = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
    bool duplicate = false;
};
