// The about list and details panel; see AboutBlockManager.h.
#include "framework/legal/AboutBlockManager.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/app/VestrelApp.h"
#include "framework/legal/AboutBlock.h"
#include "framework/legal/AboutBlockController.h"
#include "framework/legal/Gdpr.h"
#include "framework/text/LicenceTexts.h"
#include "framework/text/TextProvider.h"
#include "framework/util/VestrelTools.h"

#include <algorithm>
#include <cctype>

void AboutBlockManager::Awake()
{
    if (buttonCloseDetails)
        buttonCloseDetails->OnClick().AddListener([this] { CloseDetailsOverlay(); });
}

void AboutBlockManager::RemapReferences(const engine::CloneMap& map)
{
    map.Remap(content);
    map.Remap(aboutBlockTemplate);
    map.Remap(detailsOverlay);
    map.Remap(scrollRectDetails);
    map.Remap(textDetails);
    map.Remap(buttonCloseDetails);
}

void AboutBlockManager::InitializeBlocks()
{
    VestrelApp* app = VestrelApp::Instance();
    if (!app || !content || !aboutBlockTemplate)
        return;
    int index = 0;
    for (const AboutBlock& block : app->GetAppAboutBlocks()) {
        engine::Node& copy = engine::Node::Instantiate(aboutBlockTemplate->GetNode(), *content);
        copy.SetName("Entry" + std::to_string(index++));
        copy.SetLocalScale({ 1, 1 });
        // An empty block (the conflict clause in English) is kept but not drawn as an empty card.
        copy.SetActive(!block.GetText().empty());
        auto* entry = copy.GetComponent<AboutBlockController>();
        entry->InitializeBlock(block, [this](const std::string& details) { OnShowDetails(details); });
        entries.push_back(entry);
    }
}

void AboutBlockManager::OnShowDetails(const std::string& detailsText)
{
    if (detailsText == AboutBlock::DETAILS_GDPR) {
        Gdpr::ResetConsent();
        return;
    }
    if (detailsText == AboutBlock::COPY_LOG) {
        VestrelApp* app = VestrelApp::Instance();
        VestrelTools::CopyToClipboard(app ? app->GetLogContents() : std::string());
        VestrelTools::ShowToast(TextProvider::GetText("LogCopiedToClipboard"));
        return;
    }
    if (!detailsOverlay || !scrollRectDetails || !textDetails || !scrollRectDetails->GetContent())
        return;
    // 0. A licence text the browser build fetches first (shown with its
    // address in its place when it cannot be had).
    if (LicenceTexts::HasTokens(detailsText)) {
        LicenceTexts::Request([this, alive = alive.flag, detailsText](bool) {
            if (*alive)
                ShowDetails(LicenceTexts::Expand(detailsText));
        });
        return;
    }
    ShowDetails(LicenceTexts::Expand(detailsText));
}

void AboutBlockManager::ShowDetails(const std::string& detailsText)
{
    // 1. The previous text goes.
    for (engine::Text* block : detailsBlocks)
        block->GetNode().Destroy();
    detailsBlocks.clear();
    // 2. One label per paragraph block, in order.
    engine::Node& parent = *scrollRectDetails->GetContent();
    int index = 0;
    for (const std::string& paragraph : SplitIntoBlocks(Reflow(detailsText))) {
        engine::Node& copy = engine::Node::Instantiate(textDetails->GetNode(), parent);
        copy.SetName("Paragraph" + std::to_string(index++));
        copy.SetActive(true);
        auto* text = copy.GetComponent<engine::Text>();
        text->SetText(paragraph);
        detailsBlocks.push_back(text);
    }
    // 3. Shown from the top.
    detailsOverlay->SetActive(true);
    scrollRectDetails->StopMovement();
    scrollRectDetails->SetVerticalNormalizedPosition(1);
}

bool AboutBlockManager::IsShowingDetailsOverlay() const
{
    return detailsOverlay && detailsOverlay->IsActiveSelf();
}

void AboutBlockManager::CloseDetailsOverlay()
{
    if (detailsOverlay)
        detailsOverlay->SetActive(false);
}

std::vector<std::string> AboutBlockManager::SplitIntoBlocks(std::string_view text, std::size_t maxBytes)
{
    std::vector<std::string> blocks;
    // Adds one paragraph, cut into pieces of at most maxBytes where it can be.
    auto addParagraph = [&](std::string_view paragraph) {
        while (paragraph.size() > maxBytes) {
            std::size_t cut = paragraph.rfind('\n', maxBytes);
            if (cut == std::string_view::npos || cut == 0)
                cut = paragraph.rfind(' ', maxBytes);
            if (cut == std::string_view::npos || cut == 0) {
                // One unbroken word: cut at a character boundary of UTF-8.
                cut = maxBytes;
                while (cut > 0 && (static_cast<unsigned char>(paragraph[cut]) & 0xC0) == 0x80)
                    --cut;
                if (cut == 0)
                    cut = maxBytes;
                blocks.emplace_back(paragraph.substr(0, cut));
                paragraph.remove_prefix(cut);
                continue;
            }
            blocks.emplace_back(paragraph.substr(0, cut));
            paragraph.remove_prefix(cut + 1);
        }
        if (!paragraph.empty())
            blocks.emplace_back(paragraph);
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\n\n", start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        addParagraph(paragraph);
        if (end == std::string_view::npos)
            break;
        start = end + 2;
        // Further empty lines belong to the gap.
        while (start < text.size() && text[start] == '\n')
            ++start;
    }
    return blocks;
}

namespace {

std::string_view Trim(std::string_view line)
{
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// A line of dashes or equals signs under or over a title.
bool IsRule(std::string_view line)
{
    line = Trim(line);
    return line.size() >= 3 && line.find_first_not_of("-=_*") == std::string_view::npos;
}

// "(a) ", "1. ", "b) ", "- ", "* ", "• " and the like start a list entry.
bool StartsListEntry(std::string_view line)
{
    line = Trim(line);
    if (line.size() >= 2 && (line[0] == '-' || line[0] == '*') && line[1] == ' ')
        return true;
    if (line.rfind("•", 0) == 0 || line.rfind("·", 0) == 0)
        return true;
    std::size_t i = line.size() > 0 && line[0] == '(' ? 1 : 0;
    std::size_t start = i;
    while (i < line.size() && i - start < 3 && std::isalnum(static_cast<unsigned char>(line[i])))
        ++i;
    return i > start && i + 1 < line.size() && (line[i] == '.' || line[i] == ')') && line[i + 1] == ' ';
}

// A line that goes on with the sentence of the line above: the line above
// ends in a comma, or this one starts with a small letter, or with "(" and
// one ("(the \"Software\")"); never after a colon, which brings what follows
// on lines of its own.
bool ContinuesSentence(std::string_view previous, std::string_view line)
{
    previous = Trim(previous);
    line = Trim(line);
    if (previous.empty() || previous.back() == ':' || line.empty())
        return false;
    auto small = [](char c) { return c >= 'a' && c <= 'z'; };
    return previous.back() == ',' || small(line[0])
        || (line[0] == '(' && line.size() > 1 && (small(line[1]) || line[1] == '"'));
}

}

std::string AboutBlockManager::Reflow(std::string_view text)
{
    // Lines whose length reaches this share of the paragraph's longest were
    // cut by the wrapping, not by the writer.
    constexpr float WRAPPED_SHARE = 0.7f;
    constexpr std::size_t WRAPPED_LEAST = 50;

    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    // The longest line of the paragraph (the run of non-empty lines) each line is in.
    std::vector<std::size_t> longest(lines.size(), 0);
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = start;
        std::size_t most = 0;
        while (end < lines.size() && !Trim(lines[end]).empty())
            most = std::max(most, Trim(lines[end++]).size());
        for (std::size_t i = start; i < end; ++i)
            longest[i] = most;
        start = end == start ? end + 1 : end;
    }
    std::vector<std::string> flowed;
    // Whether a flowed line was joined from several: its spacing (justified
    // by hand, as in the FreeType licence) then collapses to single blanks.
    std::vector<bool> joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Joined: a line cut by the wrapping, or one that goes on with the
        // sentence above (licences written one clause to a line).
        bool joinsPrevious = i > 0 && !Trim(line).empty() && !Trim(lines[i - 1]).empty() && !IsRule(lines[i - 1])
            && !IsRule(line) && !StartsListEntry(line)
            && ((longest[i] >= WRAPPED_LEAST && Trim(lines[i - 1]).size() >= WRAPPED_SHARE * float(longest[i]))
                || ContinuesSentence(lines[i - 1], line));
        if (joinsPrevious) {
            std::string& previous = flowed.back();
            while (!previous.empty() && previous.back() == ' ')
                previous.pop_back();
            previous += ' ';
            previous += Trim(line);
            joined.back() = true;
        } else {
            flowed.emplace_back(line);
            joined.push_back(false);
        }
    }
    std::string result;
    for (std::size_t i = 0; i < flowed.size(); ++i) {
        if (i)
            result += '\n';
        if (!joined[i]) {
            result += flowed[i];
            continue;
        }
        std::string_view line = Trim(flowed[i]);
        for (std::size_t c = 0; c < line.size(); ++c) {
            if (line[c] == ' ' && c > 0 && line[c - 1] == ' ')
                continue;
            result += line[c];
        }
    }
    return result;
}
