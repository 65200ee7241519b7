// The layout checker itself on small scenes: what it finds drawn on one
// button (a tile's name running into its count) and what it lets be (a
// label on its chip, a badge on a round button).
#include "SceneFixture.h"
#include "support/LayoutChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class LayoutChecksTest : public enginetest::SceneFixture { };

struct TileCase {
    const char* name;
    // Where the count chip sits on a 400 x 200 tile, from its centre.
    Vec2 count;
    // The tile's size (a round button when both are equal).
    Vec2 size;
    bool fault;
};

TEST_F(LayoutChecksTest, TextsAndPicturesOnOneButtonKeepClear)
{
    const TileCase cases[] = {
        { "the name runs into the count", { 120, -60 }, { 400, 200 }, true },
        { "the count above the name", { 120, 60 }, { 400, 200 }, false },
        { "a badge on a round button", { 20, -40 }, { 200, 200 }, false },
        { "the same badge on a wide button", { 20, -40 }, { 400, 200 }, true },
    };
    for (const TileCase& c : cases) {
        build = [&](Node& canvas) {
            Image& tile = Widgets::CreateImage(canvas, "Tile", Color::White(), c.size.x, c.size.y);
            tile.GetNode().AddComponent<Toggle>();
            Text& name = Widgets::CreateText(tile.GetNode(), "Name", "A category with a long name", 40, Color::Black(),
                                             c.size.x - 40, 60);
            name.GetNode().SetAnchoredPosition({ 0, -60 });
            // The chip holds its own label: that pair is no fault.
            Image& count = Widgets::CreateImage(tile.GetNode(), "Count", Color::Black(), c.size.x == c.size.y ? 50 : 100, 50);
            count.GetNode().SetAnchoredPosition(c.count);
            Widgets::CreateText(count.GetNode(), "Text", "×6", 30, Color::White(), 80, 40);
        };
        Load();
        std::vector<std::string> faults = layoutchecks::Check(backend.Scenes());
        bool found = std::any_of(faults.begin(), faults.end(),
                                 [](const std::string& f) { return f.find("parts of one button overlap") != std::string::npos; });
        EXPECT_EQ(found, c.fault) << c.name << layoutchecks::Join(faults);
        for (const std::string& f : faults)
            EXPECT_FALSE(f.find("Tile/Count (") != std::string::npos && f.find("Tile/Count/Text") != std::string::npos)
                << c.name << ": " << f;
    }
}

}
