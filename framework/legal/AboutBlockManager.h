// The about screen's list and its details panel: one entry per about block
// of the application, in order; an entry's details text opens the panel
// (a scroll view of paragraph blocks, so a long licence scrolls smoothly and
// no single label grows huge), or runs the action its link marker names.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Node;
class ScrollView;
class Text;
}

class AboutBlockController;

class AboutBlockManager : public engine::ComponentOf<AboutBlockManager> {
public:
    // A paragraph block holds at most this many bytes; a longer paragraph is
    // cut at its line breaks (or, without any, at a blank).
    static constexpr std::size_t MAX_BLOCK_BYTES = 1600;

    // Set by the screen's look.
    engine::Node* content = nullptr;                     // parent of the entries
    AboutBlockController* aboutBlockTemplate = nullptr;  // inactive entry template
    engine::Node* detailsOverlay = nullptr;              // the details panel
    engine::ScrollView* scrollRectDetails = nullptr;     // its scroll view
    engine::Text* textDetails = nullptr;                 // inactive paragraph template
    engine::Button* buttonCloseDetails = nullptr;

    // One entry per VestrelApp::GetAppAboutBlocks(), each the last child of
    // content; an entry without text stays hidden.
    void InitializeBlocks();
    // "{link/gdpr}": resets the consent (the agreement screen opens).
    // "{link/log}": the debug log goes to the clipboard, with a toast.
    // Any other text: the details panel shows it, from its top.
    void OnShowDetails(const std::string& detailsText);
    bool IsShowingDetailsOverlay() const;
    void CloseDetailsOverlay();

    const std::vector<AboutBlockController*>& GetEntries() const { return entries; }
    // The paragraph blocks now in the details panel.
    const std::vector<engine::Text*>& GetDetailsBlocks() const { return detailsBlocks; }

    // The details text cut into paragraph blocks: at empty lines, and long
    // paragraphs again at line breaks; every character but the breaks
    // between blocks is kept.
    static std::vector<std::string> SplitIntoBlocks(std::string_view text, std::size_t maxBytes = MAX_BLOCK_BYTES);
    // A text wrapped by hand for a fixed width (licence files) made to flow
    // in the panel's width: inside a paragraph, a line break after a line
    // nearly as long as the paragraph's longest becomes a blank. Short
    // lines, lists, rules and empty lines stay as they are; no word changes.
    static std::string Reflow(std::string_view text);

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    // Whether this manager still exists, for a licence text that comes
    // later; a copy has a flag of its own.
    struct Alive {
        std::shared_ptr<bool> flag = std::make_shared<bool>(true);
        Alive() = default;
        Alive(const Alive&) { }
        Alive& operator=(const Alive&) { return *this; }
        ~Alive() { *flag = false; }
    };
    Alive alive;
    // Shows the details panel with `detailsText` (no token left in it).
    void ShowDetails(const std::string& detailsText);
    std::vector<AboutBlockController*> entries;
    std::vector<engine::Text*> detailsBlocks;
};
