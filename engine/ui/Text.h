// A label: UTF-8 text in its node's rect with a size, colour and alignment,
// wrapped to the rect's width (or not), "\n" for new lines, optional
// shrink-to-fit, and the colour mark-up when rich text is on. Rich text is
// OFF by default, so whatever a player typed is shown exactly as typed;
// framework texts that carry <color=…> mark-up switch it on.
#pragma once

#include "engine/Color.h"
#include "engine/layout/LayoutMath.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <string>

namespace engine {

class Text : public ComponentOf<Text> {
public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 40, Color color = Color::Black());

    const std::string& GetText() const { return text; }
    void SetText(std::string t);
    float GetFontSize() const { return fontSize; }
    void SetFontSize(float size);
    Color GetColor() const { return color; }
    void SetColor(Color c);
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment a);
    bool GetRichText() const { return richText; }
    void SetRichText(bool on);
    bool GetWrap() const { return wrap; }
    void SetWrap(bool on);
    float GetLineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float s);
    // Shrink-to-fit: the largest whole size between min and the font size
    // that fits the rect.
    bool GetBestFit() const { return bestFit; }
    void SetBestFit(bool on, float minSize = 10);
    // One line that is still too wide at its least size ends in "…" where
    // it has to be cut (names typed without spaces); wrapping texts ignore it.
    bool GetEllipsis() const { return ellipsis; }
    void SetEllipsis(bool on);
    bool GetRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on);

    // The font size the text is drawn at (smaller than GetFontSize with best fit).
    float GetShownFontSize() const;
    // The lines as laid out in the node's current rect.
    const TextBlock& GetLayout() const;

    bool IsRaycastTarget() const override { return raycastTarget; }
    void Draw(DrawContext& ctx) const override;
    std::optional<Vec2> GetPreferredSize(float width) const override;

private:
    TextSettings Settings(float width) const;
    void Changed();

    // The last layout and the last measurement, valid while the settings
    // (counted by `version`), the rect size and the measurer stay the same.
    struct LayoutCache {
        std::uint64_t version = 0;
        Vec2 size { -1, -1 };
        const TextMeasurer* measurer = nullptr;
        TextBlock block;
    };
    struct PreferredCache {
        std::uint64_t version = 0;
        float width = -1;
        const TextMeasurer* measurer = nullptr;
        Vec2 size;
    };
    std::uint64_t version = 1;
    mutable LayoutCache layoutCache;
    mutable PreferredCache preferredCache;

    std::string text;
    float fontSize = 40;
    Color color = Color::Black();
    Alignment alignment = Alignment::UpperLeft;
    bool richText = false;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    float bestFitMin = 10;
    bool raycastTarget = false;
    bool ellipsis = false;
};

}
