// The one toast of the process: a short message in a rounded pill near the
// bottom of the screen, drawn above every scene. It fades in, stays for a
// short or a long while (real time, so a paused game still hides it) and
// fades out; a new message replaces the one shown at once. It never takes a
// touch: everything under it stays tappable.
//
// Every device toast (engine::Device::ShowToast) shows here once the toast
// exists; AppHost creates it with the application object.
//
//   VestrelToast::Ensure()->ShowToast("Copied", true);
#pragma once

#include "engine/anim/Sequence.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Node;
class Text;
}

class VestrelToast : public engine::ComponentOf<VestrelToast> {
public:
    static constexpr float SHORT_SECONDS = 2.0f;
    static constexpr float LONG_SECONDS = 3.5f;
    static constexpr float FADE_IN_SECONDS = 0.2f;
    static constexpr float FADE_OUT_SECONDS = 0.3f;

    ~VestrelToast() override;

    // The living toast, or nullptr.
    static VestrelToast* Instance() { return instance; }
    // The living toast; made on a node kept across scene loads when there is
    // none yet (needs a running engine).
    static VestrelToast* Ensure(); // nullptr without an engine

    // Takes the single instance (a second one destroys its node) and keeps
    // its node across scene loads; builds the pill; installs itself as the
    // devices' toast presenter.
    void Awake() override;
    void OnDestroy() override;

    // Shows `message` for SHORT_SECONDS (shortToast) or LONG_SECONDS,
    // replacing any message on screen. An empty message hides the toast.
    void ShowToast(const std::string& message, bool shortToast);

    // The message on screen ("" when none) and its opacity now.
    const std::string& GetToastString() const { return toastString; }
    float GetShownAlpha() const;
    bool IsShowing() const { return !toastString.empty(); }

private:
    engine::Sequence Run(double seconds);
    void Build();
    void Layout();
    void Hide();

    static inline VestrelToast* instance = nullptr;
    std::string toastString;
    engine::Node* pill = nullptr;
    engine::Image* shadow = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* label = nullptr;
    engine::SequenceHandle running = 0;
};
