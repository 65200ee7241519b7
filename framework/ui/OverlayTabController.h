// A framed overlay with a row of tab headers, a body under them, a title and
// OK and cancel buttons. Loading a tab lights its header and asks the owner
// to fill the body; with no initial tab the header row is hidden and the
// body takes its place. The back key cancels. On a screen the frame is one of
// its pop-ups (the screen's back step reaches it first); elsewhere (the
// widget gallery) the frame listens to the back key itself.
#pragma once

#include "framework/app/PopUpController.h"
#include "framework/ui/Theme.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}

class OverlayTabController : public engine::ComponentOf<OverlayTabController, PopUpController> {
public:
    // One tab header: its backdrop, the bar shown under the current one and
    // its label (text or drawn mark), dimmed while another tab is loaded.
    struct TabInfo {
        engine::Image* activeImage = nullptr;
        engine::Node* activeBorder = nullptr;
        engine::Node* text = nullptr;
    };

    // Tab headers are drawn at this alpha byte while another tab is loaded.
    static constexpr int INACTIVE_TAB_ALPHA = 160;
    static constexpr float OPEN_SECONDS = 0.22f;

    // Keeps the callback and the background; the title takes the text role
    // (when given) and the text. A tab index of -1 hides the header row and
    // loads tab 0 in a body that starts where the row was.
    void Initialize(std::function<void(int)> onTabLoaded, int initialTabIndex, const TextStyle* titleFont,
        engine::Node* background, const std::string& titleText);
    void LoadTab(int index);
    void OnTabClick(int index);
    void ReloadCurrentTab() { LoadTab(currentTabIndex); }

    // OK runs the OK action, back and cancel run the cancel action; each then
    // closes the frame. A frame answers once: later presses do nothing.
    void OnClickOk();
    void OnClickBack() { Cancel(); }
    void Cancel();
    // Hides the frame and its background and destroys the frame.
    void OnClose();

    void Update() override;
    void OnBeforePopUpClosed(bool ok) override;
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Node* tabHeader = nullptr;
    engine::Node* rectTransformBody = nullptr;
    int currentTabIndex = 0;
    std::function<void(int)> onTabLoadedCallback;
    std::vector<TabInfo> tabInfoList;
    engine::Node* overlayBackground = nullptr;
    std::function<void()> onOkCallback;
    std::function<void()> onCancelCallback;
    engine::Text* textTitle = nullptr;
    engine::Button* okButton = nullptr;
    // The body's distance from the top of its area while the header row is shown.
    float bodyTopWithHeader = 0;

    bool IsClosed() const { return closed; }

private:
    void Finish(bool ok);
    void SetBodyTop(float top);

    bool closed = false;
};
