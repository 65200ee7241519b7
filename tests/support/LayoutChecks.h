// The layout rules every screen keeps in every window shape, checked over the
// whole scene as it stands: every text fits its box and is drawn at least at
// the readable size, everything a finger presses is at least a touch target
// wide and high, nothing drawn leaves the window (outside a scroll view, which
// clips on purpose), and nothing in front is covered: no two buttons overlap,
// no two texts run into each other, and only a full-window dimming layer (an
// open pop-up) may lie over a button; the texts and pictures drawn on one
// button keep clear of each other too, but for a badge on a round button.
// Returns one line per fault.
#pragma once

#include "engine/layout/LayoutMath.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace layoutchecks {

struct Limits {
    // Canvas units (the canvas's short side is 1080 in every shape).
    float minTextSize = 30;
    float minTouch = 120;
};

namespace detail {

struct Item {
    engine::Node* node = nullptr;
    int order = 0;
    bool clipped = false; // under a scroll view's mask
};

inline bool Overlap(const engine::Rect& a, const engine::Rect& b, float margin = 1)
{
    float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    return w > margin && h > margin;
}

// Whether `outer` holds all of `inner` (a surface behind a text).
inline bool Contains(const engine::Rect& outer, const engine::Rect& inner, float margin = 1)
{
    return inner.x >= outer.x - margin && inner.y >= outer.y - margin && inner.XMax() <= outer.XMax() + margin
        && inner.YMax() <= outer.YMax() + margin;
}

inline bool Related(const engine::Node& a, const engine::Node& b)
{
    return &a == &b || a.IsDescendantOf(b) || b.IsDescendantOf(a);
}

inline std::string Describe(const engine::Rect& r)
{
    std::ostringstream s;
    s << "(" << std::lround(r.x) << ", " << std::lround(r.y) << " " << std::lround(r.width) << "x" << std::lround(r.height) << ")";
    return s.str();
}

// The part of a text's box its lines take, placed by its alignment.
inline engine::Rect TextExtent(const engine::Text& text)
{
    engine::Rect box = text.GetNode().GetWorldRect();
    engine::Vec2 size = text.GetNode().GetRectSize();
    float k = size.y > 0 ? box.height / size.y : 1;
    const engine::TextBlock& block = text.GetLayout();
    float w = std::min(box.width, block.width * k), h = std::min(box.height, block.height * k);
    float fx = engine::LayoutMath::HorizontalFraction(text.GetAlignment());
    float fy = engine::LayoutMath::VerticalFraction(text.GetAlignment());
    return { box.x + (box.width - w) * fx, box.YMax() - h - (box.height - h) * fy, w, h };
}

inline bool Pressable(const engine::Node& node)
{
    return node.GetComponent<engine::Button>() || node.GetComponent<engine::Toggle>()
        || node.GetComponent<engine::Slider>() || node.GetComponent<engine::TextInput>();
}

// The button a node is part of (its badge, its label), or nullptr.
inline const engine::Node* OwningPressable(const engine::Node& node)
{
    for (const engine::Node* n = &node; n; n = n->GetParent())
        if (Pressable(*n))
            return n;
    return nullptr;
}

// The button a node is drawn on: the nearest one above it (a button inside a
// tile is one of the tile's parts), or nullptr.
inline const engine::Node* Holder(const engine::Node& node)
{
    return node.GetParent() ? OwningPressable(*node.GetParent()) : nullptr;
}

// A badge on a round button (a count on a round icon) covers a corner of
// the button's symbol on purpose.
inline bool BadgeOnRoundButton(const engine::Node& holder, const engine::Node& a, const engine::Node& b)
{
    engine::Rect r = holder.GetWorldRect();
    if (r.width <= 0 || std::abs(r.width - r.height) > 0.05f * r.width)
        return false;
    auto small = [&](const engine::Node& n) {
        engine::Rect p = n.GetWorldRect();
        return p.width <= 0.5f * r.width && p.height <= 0.5f * r.height;
    };
    return small(a) || small(b);
}

}

inline std::vector<std::string> Check(engine::SceneManager& scenes, const Limits& limits = {})
{
    using namespace detail;
    std::vector<std::string> faults;
    engine::Vec2 canvas = engine::Node::GetCanvasSize();
    engine::Rect window { 0, 0, canvas.x, canvas.y };

    // 1. Every node drawn now, in drawing order, and the full-window layers
    // that take touches (dimmers behind pop-ups).
    std::vector<Item> items;
    std::vector<Item> layers;
    int order = 0;
    std::function<void(engine::Node&, bool)> walk = [&](engine::Node& node, bool clipped) {
        if (!node.IsActiveSelf() || node.GetWorldAlpha() <= 0.01f)
            return;
        Item item { &node, order++, clipped };
        items.push_back(item);
        engine::Rect r = node.GetWorldRect();
        if (auto* image = node.GetComponent<engine::Image>(); image && image->IsRaycastTarget() && node.GetParent()
            && r.x <= 1 && r.y <= 1 && r.XMax() >= canvas.x - 1 && r.YMax() >= canvas.y - 1)
            layers.push_back(item);
        bool clips = clipped || node.GetComponent<engine::RectMask>() != nullptr;
        for (int i = 0; i < node.GetChildCount(); ++i)
            walk(node.GetChild(i), clips);
    };
    scenes.ForEachRoot([&](engine::Node& root) { walk(root, false); });
    // In front: no dimming layer drawn after it that is not its own ancestor.
    auto inFront = [&](const Item& item) {
        for (const Item& layer : layers)
            if (layer.order > item.order && !item.node->IsDescendantOf(*layer.node) && layer.node != item.node)
                return false;
        return true;
    };

    // The texts and pictures drawn on a button, each with the button.
    struct Part {
        const Item* item;
        const engine::Node* holder;
        engine::Rect rect;
        bool text;
    };
    std::vector<const Item*> texts, presses;
    std::vector<Part> parts;
    for (const Item& item : items) {
        engine::Node& node = *item.node;
        std::string path = node.GetPath();
        engine::Rect r = node.GetWorldRect();
        engine::Vec2 size = node.GetRectSize();
        float k = size.y > 0 ? r.height / size.y : 1;
        auto* text = node.GetComponent<engine::Text>();
        bool drawn = (text && !text->GetText().empty()) || (node.GetComponent<engine::Image>() && node.GetComponent<engine::Image>()->GetColor().a > 0);
        // 2. Texts fit and read.
        if (text && !text->GetText().empty()) {
            const engine::TextBlock& block = text->GetLayout();
            if (block.width > size.x + 0.5f || block.height > size.y + 0.5f)
                faults.push_back(path + " \"" + text->GetText() + "\" is cut (" + std::to_string(int(block.width)) + "x"
                    + std::to_string(int(block.height)) + " in " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + ")");
            if (text->GetShownFontSize() * k < limits.minTextSize - 0.01f)
                faults.push_back(path + " \"" + text->GetText() + "\" is drawn at " + std::to_string(text->GetShownFontSize() * k)
                    + " units, under the readable " + std::to_string(limits.minTextSize));
            if (inFront(item) && !item.clipped)
                texts.push_back(&item);
        }
        // 3. Touch targets.
        if (Pressable(node)) {
            if (r.width < limits.minTouch - 0.01f || r.height < limits.minTouch - 0.01f)
                faults.push_back(path + " is a touch target of only " + Describe(r));
            if (inFront(item) && !item.clipped)
                presses.push_back(&item);
        }
        if (drawn && inFront(item) && !item.clipped && size.x > 0 && size.y > 0)
            if (const engine::Node* holder = Holder(node))
                parts.push_back({ &item, holder, text && !text->GetText().empty() ? TextExtent(*text) : r, text && !text->GetText().empty() });
        // 4. On the window, unless a scroll view clips it.
        if (drawn && !item.clipped && size.x > 0 && size.y > 0) {
            engine::Rect shown = r;
            if (shown.x < window.x - 1 || shown.y < window.y - 1 || shown.XMax() > window.XMax() + 1 || shown.YMax() > window.YMax() + 1)
                faults.push_back(path + " leaves the window: " + Describe(shown) + " on " + Describe(window));
        }
    }
    // 5. Nothing in front overlaps: buttons with buttons, texts with texts.
    auto pairs = [&](const std::vector<const Item*>& list, const char* what, auto rectOf) {
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j) {
                engine::Node& a = *list[i]->node;
                engine::Node& b = *list[j]->node;
                // Parts of one button (its symbol and a badge on it) go together.
                const engine::Node* owner = OwningPressable(a);
                if (Related(a, b) || (owner && owner == OwningPressable(b)))
                    continue;
                engine::Rect ra = rectOf(a), rb = rectOf(b);
                if (Overlap(ra, rb))
                    faults.push_back(std::string(what) + " overlap: " + a.GetPath() + " " + Describe(ra) + " and " + b.GetPath() + " " + Describe(rb));
            }
    };
    pairs(presses, "buttons", [](engine::Node& n) { return n.GetWorldRect(); });
    pairs(texts, "texts", [](engine::Node& n) { return TextExtent(*n.GetComponent<engine::Text>()); });
    // 6. Nor does a text drawn on a button run into another text or picture
    // on it (a tile's name into its count), unless one holds the other (a
    // label on its chip, a surface behind the text).
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const Part& a = parts[i];
            const Part& b = parts[j];
            engine::Node& na = *a.item->node;
            engine::Node& nb = *b.item->node;
            if (!a.text && !b.text)
                continue;
            if (a.holder != b.holder || Related(na, nb) || BadgeOnRoundButton(*a.holder, na, nb))
                continue;
            if (Contains(a.rect, b.rect) || Contains(b.rect, a.rect))
                continue;
            if (Overlap(a.rect, b.rect))
                faults.push_back("parts of one button overlap: " + na.GetPath() + " " + Describe(a.rect) + " and " + nb.GetPath() + " "
                    + Describe(b.rect));
        }
    return faults;
}

inline std::string Join(const std::vector<std::string>& faults)
{
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    return all;
}

}
