// Checks shared by the match screen's look tests: a text fits its rect at no
// less than a given size, and the contrast of two colours, worked out here
// on its own so the theme's contrast rules are checked against it.
#pragma once

#include "engine/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace textchecks {

inline void ExpectFits(const engine::Text& text, float minSize, const std::string& what)
{
    engine::Vec2 box = text.GetNode().GetRectSize();
    engine::TextBlock block = text.GetLayout();
    EXPECT_GE(text.GetShownFontSize(), minSize) << what;
    EXPECT_LE(block.width, box.x + 0.5f) << what;
    EXPECT_LE(block.height, box.y + 0.5f) << what;
}

inline double Luminance(engine::Color c)
{
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double Contrast(engine::Color a, engine::Color b)
{
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}
