// Laying out and drawing a label.
#include "engine/ui/Text.h"

#include "engine/Services.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Node.h"
#include "engine/text/ApproximateTextMeasurer.h"
#include "engine/text/TextMeasurerService.h"
#include "engine/text/Utf8.h"

#include <cmath>
#include <vector>

namespace engine {

// Holds a label's string and style and turns them into positioned lines only when asked. Setters
// that affect the layout raise a version number, which GetLayout and GetPreferredSize compare with
// the one kept in their caches, so a new setting that shapes the lines must raise it too. Draw
// takes the cached lines, places them by alignment in the node's frame and hands each visible run
// to the draw list.
Text::Text(std::string t, float size, Color c) : text(std::move(t)), fontSize(size), color(c) { }

void Text::SetText(std::string t)
{
    if (text == t)
        return;
    text = std::move(t);
    Changed();
}

void Text::SetFontSize(float size)
{
    fontSize = size;
    Changed();
}

void Text::SetColor(Color c)
{
    if (color == c)
        return;
    color = c;
    // The runs carry the colour: a new layout, but the same sizes.
    ++version;
    Node::MarkChanged();
}

void Text::Changed()
{
    // The counter starts at 1 and the caches at 0, so the first request builds.
    ++version;
    Node::MarkLayoutChanged();
}

void Text::SetAlignment(Alignment a)
{
    alignment = a;
    Changed();
}

void Text::SetRichText(bool on)
{
    richText = on;
    Changed();
}

void Text::SetWrap(bool on)
{
    wrap = on;
    Changed();
}

void Text::SetLineSpacing(float s)
{
    lineSpacing = s;
    Changed();
}

void Text::SetEllipsis(bool on)
{
    if (ellipsis == on)
        return;
    ellipsis = on;
    Changed();
}

void Text::SetBestFit(bool on, float minSize)
{
    bestFit = on;
    bestFitMin = minSize;
    Changed();
}

void Text::SetRaycastTarget(bool on)
{
    // Hit testing does not enter the layout, so the version stays and the caches remain valid.
    raycastTarget = on;
    Node::MarkChanged();
}

TextSettings Text::Settings(float width) const
{
    TextSettings s;
    s.fontSize = fontSize;
    s.color = color;
    s.richText = richText;
    s.wrap = wrap;
    s.maxWidth = width;
    s.lineSpacing = lineSpacing;
    return s;
}

float Text::GetShownFontSize() const
{
    if (!bestFit)
        return fontSize;
    return GetLayout().fontSize;
}

const TextBlock& Text::GetLayout() const
{
    Vec2 size = GetNode().GetRectSize();
    const TextMeasurer& m = CurrentTextMeasurer();
    LayoutCache& c = layoutCache;
    // The returned reference points into this cache, so a later rebuild overwrites what a caller
    // still holds.
    if (c.version == version && c.size == size && c.measurer == &m)
        return c.block;
    TextSettings s = Settings(size.x);
    if (bestFit)
        s.fontSize = TextLayout::FitFontSize(text, s, size.x, size.y, bestFitMin, fontSize, m);
    // A word breaks at its own hyphen only where it would otherwise be cut
    // between letters (or, shrunk to fit, overflow the box).
    s.breakAtHyphens = false;
    c.block = TextLayout::Build(text, s, m);
    // The second build is made only when the first one cut a word or the fitted text is still too
    // tall; the 0.001 absorbs float rounding.
    if (c.block.brokeWord || (bestFit && c.block.height > size.y + 0.001f)) {
        s.breakAtHyphens = true;
        c.block = TextLayout::Build(text, s, m);
    }
    if (ellipsis && !wrap && c.block.width > size.x + 0.001f) {
        // The longest start of the text that fits with the mark after it.
        std::vector<std::size_t> ends;
        // Each entry is the byte offset just after a code point, so a cut never splits a UTF-8
        // sequence: "éa" gives 2 and 3.
        for (std::size_t pos = 0; pos < text.size();) {
            Utf8::Next(text, pos);
            ends.push_back(pos);
        }
        // Binary search for the number of code points to keep, relying on longer starts being
        // wider. lo is a count accepted so far, hi the largest still possible.
        std::size_t lo = 0, hi = ends.size();
        while (lo < hi) {
            // Rounded up so that lo = mid makes progress: with lo 3 and hi 4 a lower middle of 3
            // would loop forever.
            std::size_t mid = (lo + hi + 1) / 2;
            if (TextLayout::Build(text.substr(0, ends[mid - 1]) + "…", s, m).width <= size.x + 0.001f)
                lo = mid;
            else
                hi = mid - 1;
        }
        // When not even one code point fits, lo is 0 and the mark stands alone; ends[lo - 1] must
        // not be read then.
        c.block = TextLayout::Build((lo > 0 ? text.substr(0, ends[lo - 1]) : std::string()) + "…", s, m);
    }
    c.version = version;
    c.size = size;
    c.measurer = &m;
    return c.block;
}

std::optional<Vec2> Text::GetPreferredSize(float width) const
{
    const TextMeasurer& m = CurrentTextMeasurer();
    PreferredCache& c = preferredCache;
    // Keyed by the width asked for, not the node's rect, because layout may ask before the rect
    // has its final size.
    if (c.version == version && c.width == width && c.measurer == &m)
        return c.size;
    TextSettings unwrapped = Settings(0);
    unwrapped.wrap = false;
    // The width is measured without wrapping, while the height below comes from wrapping at the
    // given width.
    float naturalWidth = TextLayout::Build(text, unwrapped, m).width;
    TextSettings wrapping = Settings(width);
    wrapping.breakAtHyphens = false;
    TextBlock wrapped = TextLayout::Build(text, wrapping, m);
    if (wrapped.brokeWord) {
        wrapping.breakAtHyphens = true;
        wrapped = TextLayout::Build(text, wrapping, m);
    }
    // Rounded up, 120.2 to 121, so a rect given this size is not a fraction too narrow for its own
    // text.
    c.size = Vec2 { std::ceil(naturalWidth), std::ceil(wrapped.height) };
    c.version = version;
    c.width = width;
    c.measurer = &m;
    return c.size;
}

void Text::Draw(DrawContext& ctx) const
{
    if (text.empty())
        return;
    const Node& node = GetNode();
    Rect world = node.GetWorldRect();
    // Tested before GetLayout, so a label out of view costs no layout work.
    if (ctx.IsCulled(world))
        return;
    const TextBlock& block = GetLayout();
    Rect local = node.GetLocalRect();
    float hFraction = LayoutMath::HorizontalFraction(alignment);
    float vFraction = LayoutMath::VerticalFraction(alignment);
    // Lines are placed in the node's own frame, then mapped to canvas and window.
    float top = local.YMax() - (local.height - block.height) * vFraction;
    float rotation = DrawContext::ScreenRotation(node);
    Vec2 center = ctx.canvas.ToWindow(node.GetWorldPosition());
    Vec2 worldScale { world.width / (local.width != 0 ? local.width : 1), world.height / (local.height != 0 ? local.height : 1) };
    // An empty side gives no ratio to measure the scale by, so it falls back to 1.
    if (local.width == 0 || local.height == 0)
        worldScale = { 1, 1 };
    // Size 40 under a node scale of 0.5 and a canvas scale of 2 is drawn at 40 pixels.
    float pixelSize = block.fontSize * worldScale.y * ctx.canvas.scale;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        float lineTop = top - block.lineHeight * float(i);
        float left = local.x + (local.width - line.width) * hFraction;
        for (const TextRun& run : line.runs) {
            Vec2 a = node.LocalToWorld({ left + run.x, lineTop - block.lineHeight });
            Vec2 b = node.LocalToWorld({ left + run.x + run.width, lineTop });
            // Mapping can swap the two corners, so the box is rebuilt with a non-negative size.
            Rect canvasBox { std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y) };
            // Culling again per run skips the hidden lines of a long, partly visible label.
            if (ctx.IsCulled(canvasBox))
                continue;
            Color c = ctx.Fade(run.color);
            if (c.a <= 0)
                continue;
            ctx.list.AddText(run.text, pixelSize, ctx.canvas.ToWindow(canvasBox), c, rotation, center);
        }
    }
}

}
