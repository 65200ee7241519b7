// The statistics screen's controller: the history read once, the column laid
// out from the top, one section after another.
#include "setup/InterfaceStatistics.h"

#include "engine/Services.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "framework/app/VestrelApp.h"
#include "framework/text/TextProvider.h"
#include "framework/ui/Theme.h"
#include "framework/ui/ThemeWidgets.h"
#include "game/HalcyraTheme.h"
#include "game/HalcyraApp.h"
#include "game/Scenes.h"
#include "model/DailyDeck.h"
#include "model/catalogue/AppTextProvider.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

using engine::Node;
using namespace ThemeWidgets;

namespace {

// Sizes in canvas units. Show lays every section out MAX_COLUMN_WIDTH wide, and the heights below
// feed both a section's own height and the places of its parts, so changing one moves both
// together.
constexpr float MAX_COLUMN_WIDTH = 1000;
constexpr float TILE_HEIGHT = 230;
constexpr float CHART_HEIGHT = 360;
constexpr float ROW_HEIGHT = 110;
constexpr float HEADING_HEIGHT = 110;

// Asked for on each use and never kept, so a column filled again by Show takes the theme that is
// current then.
const Theme& T() { return Theme::Current(); }

std::string AppText(const std::string& key) { return AppTextProvider::GetAppSpecificText(key); }

// Rounds to the nearest whole percent: 0.666 gives "67%", and 0.996 already gives "100%".
std::string Percent(double share) { return std::to_string(int(std::lround(share * 100))) + "%"; }

std::string OneDecimal(double value)
{
    char text[32];
    // snprintf is given the buffer's size, so a longer number would be cut, not written past the
    // end. 7.26 gives "7.3".
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A century's years: "1900–1999", "−99–0" before the common era.
std::string CenturyLabel(int century)
{
    auto year = [](int y) { return y < 0 ? "\u2212" + std::to_string(-y) : std::to_string(y); };
    return year(century * 100) + "\u2013" + year(century * 100 + 99);
}

engine::Text& RowLabel(Node& parent, const std::string& name, const std::string& text, float width, float height,
                       engine::Alignment alignment)
{
    // Built with an empty text and filled afterwards, because callers hand over finished text such
    // as a category's name or a percentage.
    engine::Text& label = LineLabel(parent, name, "", T().text.body.size * 0.85f, T().text.body.color, width, height);
    label.SetText(text);
    label.SetAlignment(alignment);
    return label;
}

}

float InterfaceStatistics::ColumnWidth(float canvasWidth)
{
    // With a spacing of 40, a canvas 1200 wide is capped at 1000, while one 800 wide leaves 800 -
    // 80 = 720.
    return std::min(MAX_COLUMN_WIDTH, canvasWidth - 2 * T().metrics.spacing);
}

void InterfaceStatistics::Start()
{
    MatchHistory history(engine::Services::Prefs());
    const std::vector<MatchRecord> records = history.Records();
    const engine::LocalDateTime now = engine::Services::Device().Now();
    // The day number comes from the device's local time, read once here, so all the figures of one
    // showing refer to the same day.
    Show(MatchStatistics::Of(records, history.Summary(), history.DailyResults(), DailyDeck::DayNumber(now)));
    // Announced last, once the column is filled.
    AnnounceSceneStarted();
}

void InterfaceStatistics::OnSceneBack() { OnClickBack(); }

void InterfaceStatistics::OnClickBack() { VestrelApp::LoadAppScene(Scenes::START); }

// Appends a section below those already in the column and grows the column to fit, so the order of
// the calls is the order on screen. The caller must know the section's full height beforehand:
// nothing here measures what is put into it later.
Node& InterfaceStatistics::AddSection(const std::string& name, float width, float height)
{
    assert(content && "the statistics screen's builder hands over its column");
    // Sections stack from the top, a spacing apart.
    float top = 0;
    for (int i = 0; i < content->GetChildCount(); ++i) {
        const Node& child = content->GetChild(i);
        // Children hang from the column's top by their upper edge, so y is zero or negative and -y
        // + height is a child's lower edge: one at y = -340 and 300 high ends at 640. This holds
        // only while each child of the column is placed the way this method does it.
        top = std::max(top, -child.GetAnchoredPosition().y + child.GetRectSize().y);
    }
    // The first section starts flush with the top; only later ones get a gap above.
    if (content->GetChildCount() > 0)
        top += T().metrics.spacing;
    Node& section = engine::Widgets::CreateNode(*content, name, width, height);
    section.SetAnchors({ 0.5f, 1 }, { 0.5f, 1 });
    section.SetPivot({ 0.5f, 1 });
    section.SetAnchoredPosition({ 0, -top });
    // Each call sets the height anew from its own section, so the last section added decides it,
    // with a larger margin below.
    content->SetSize(content->GetRectSize().x, top + height + T().metrics.spacingLarge);
    return section;
}

// Can be called again with other figures: the old sections go first, then the tiles, the chart and
// the accuracy lists are stacked through AddSection.
void InterfaceStatistics::Show(const MatchStatistics& s)
{
    assert(content && "the statistics screen's builder hands over its column");
    // The old sections must be gone before any is added, since AddSection measures the children it
    // finds. The loop counts on Destroy taking the child out of the count at once.
    while (content->GetChildCount() > 0)
        content->GetChild(content->GetChildCount() - 1).Destroy();
    content->SetSize(content->GetRectSize().x, 0);
    const float width = MAX_COLUMN_WIDTH;
    // Both counts must be zero: a player with daily results alone still gets the tiles and the
    // chart.
    if (s.matchesPlayed == 0 && s.dailyPlayed == 0) {
        Node& empty = AddSection("Empty", width, 300);
        engine::Text& label = Label(empty, "Text", T().text.body.size, T().text.body.color, width, 300, 0);
        label.SetText(AppText("StatsEmpty"));
        return;
    }
    AddTiles(s, width);
    AddChart(s, width);
    // A list without rows is left out whole, so no heading stands above nothing.
    if (!s.byCategory.empty())
        AddAccuracy("ByCategory", "StatsByCategory", s.byCategory, false, width);
    if (!s.byCentury.empty())
        AddAccuracy("ByCentury", "StatsByCentury", s.byCentury, true, width);
}

void InterfaceStatistics::AddTiles(const MatchStatistics& s, float width)
{
    struct Tile {
        const char* name;
        const char* key;
        std::string value;
    };
    const Tile tiles[] = {
        { "Matches", "StatsMatches", std::to_string(s.matchesPlayed) },
        { "BestSolo", "StatsBestSolo", std::to_string(s.soloBest) },
        { "AverageSolo", "StatsAverageSolo", OneDecimal(s.soloAverage) },
        { "Streak", "StatsStreak", std::to_string(s.currentStreak) },
        { "LongestStreak", "StatsLongestStreak", std::to_string(s.longestStreak) },
    };
    // Three tiles a row, the last row centred.
    const float gap = T().metrics.spacingSmall;
    // Two gaps lie between three tiles: a width of 1000 and a gap of 20 give tiles 320 wide.
    const float tileWidth = (width - 2 * gap) / 3;
    // Division rounded up: five tiles make (5 + 2) / 3 = 2 rows.
    const int rows = (int(std::size(tiles)) + 2) / 3;
    Node& section = AddSection("Tiles", width, rows * TILE_HEIGHT + (rows - 1) * gap);
    for (int i = 0; i < int(std::size(tiles)); ++i) {
        const int row = i / 3;
        // The number of tiles in this row, which is what centres a short one: for the second row
        // min(3, 5 - 3) = 2.
        const int inRow = std::min(3, int(std::size(tiles)) - row * 3);
        // Offset from the section's middle in steps of a tile and its gap: a full row gets -1, 0
        // and 1, a row of two gets -0.5 and 0.5.
        const float x = (float(i % 3) - (inRow - 1) / 2.0f) * (tileWidth + gap);
        engine::Image& tile = Panel(section, tiles[i].name, T().palette.surface, tileWidth, TILE_HEIGHT);
        // y is the tile's centre, measured down from the section's top: -115 for the first row and
        // a tile and a gap lower for the next.
        PlaceCentre(tile.GetNode(), 0.5f, 1, x, -(row * (TILE_HEIGHT + gap) + TILE_HEIGHT / 2));
        engine::Text& value = LineLabel(tile.GetNode(), "Value", "", T().text.heading.size * 1.3f, T().palette.accent,
                                        tileWidth - 30, 110);
        value.SetText(tiles[i].value);
        PlaceCentre(value.GetNode(), 0.5f, 1, 0, -75);
        engine::Text& caption = Label(tile.GetNode(), "Caption", T().text.caption.size, T().palette.inkQuiet,
                                      tileWidth - 30, 90, -55, T().text.caption.minSize);
        caption.SetText(AppText(tiles[i].key));
    }
}

void InterfaceStatistics::AddChart(const MatchStatistics& s, float width)
{
    Node& section = AddSection("Chart", width, HEADING_HEIGHT + CHART_HEIGHT);
    engine::Text& heading = LineLabel(section, "Heading", "", T().text.heading.size * 0.8f, T().text.heading.color, width,
                                      HEADING_HEIGHT);
    heading.SetText(AppText("StatsChart"));
    heading.SetAlignment(engine::Alignment::MiddleLeft);
    PlaceCentre(heading.GetNode(), 0.5f, 1, 0, -HEADING_HEIGHT / 2);
    engine::Image& plate = Panel(section, "Plate", T().palette.surface, width, CHART_HEIGHT);
    PlaceCentre(plate.GetNode(), 0.5f, 1, 0, -HEADING_HEIGHT - CHART_HEIGHT / 2);
    // One bar a score, as high as the score against the best shown, on a
    // base line; the bars keep the places of 30, so a short history starts
    // at the left. The scale's two marks (0 and the best) stand in a gutter.
    const int slots = MatchStatistics::CHART_SCORES;
    const float pad = T().metrics.spacing;
    const float gutter = 90;
    // The width of one bar's place, which depends on the number of slots and not on the scores at
    // hand. The list must hold no more than CHART_SCORES scores, or bars would run past the plate.
    const float pitch = (width - 2 * pad - gutter) / slots;
    const float barsHeight = CHART_HEIGHT - 2 * pad;
    // At least 1, so scores that are all zero don't divide by zero. The empty list is tested first
    // because max_element would then return the end, which must not be dereferenced.
    const int best = std::max(1, s.lastScores.empty() ? 1 : *std::max_element(s.lastScores.begin(), s.lastScores.end()));
    engine::Image& base = Panel(plate.GetNode(), "Base", T().palette.socket, width - 2 * pad - gutter, 6, 3);
    Place(base.GetNode(), 0, 0, pad + gutter, pad - 6);
    for (int i = 0; i < int(s.lastScores.size()); ++i) {
        // A score of 5 against a best of 20 reaches a quarter of the height. The minimum of 8
        // keeps a score of zero visible as a stub.
        const float height = std::max(8.0f, barsHeight * float(s.lastScores[size_t(i)]) / float(best));
        engine::Image& bar = Panel(plate.GetNode(), "Bar" + std::to_string(i), T().palette.secondary, pitch * 0.7f, height, 6);
        // The bar is placed by its centre, so half its height is added to keep every foot at
        // `pad`, the level of the "Zero" mark. The 0.5 centres it in its slot.
        PlaceCentre(bar.GetNode(), 0, 0, pad + gutter + pitch * (float(i) + 0.5f), pad + height / 2);
    }
    // Both tuples must deduce the same type (name, int, float) for the braced list to compile.
    // "Best" sits level with the top of the tallest bar.
    for (const auto& [name, value, y] : { std::tuple { "Best", best, pad + barsHeight }, std::tuple { "Zero", 0, pad } }) {
        engine::Text& mark = LineLabel(plate.GetNode(), name, "", T().text.caption.size, T().palette.inkQuiet, gutter - 10, 50);
        mark.SetText(std::to_string(value));
        mark.SetAlignment(engine::Alignment::MiddleRight);
        PlaceCentre(mark.GetNode(), 0, 0, pad + (gutter - 10) / 2 - 10, y);
    }
}

// One row per entry: label, bar and percentage. `centuries` says how an entry's key is to be read,
// as a century's number or as a category id, so it must match the list handed in.
void InterfaceStatistics::AddAccuracy(const std::string& name, const std::string& headingKey,
                                      const std::vector<Accuracy>& rows, bool centuries, float width)
{
    const float gap = T().metrics.spacingSmall;
    // Each row brings its gap along, the last one too: three rows with a gap of 20 take 110 + 3 *
    // 130 = 500.
    Node& section = AddSection(name, width, HEADING_HEIGHT + rows.size() * (ROW_HEIGHT + gap));
    engine::Text& heading = LineLabel(section, "Heading", "", T().text.heading.size * 0.8f, T().text.heading.color, width,
                                      HEADING_HEIGHT);
    heading.SetText(AppText(headingKey));
    heading.SetAlignment(engine::Alignment::MiddleLeft);
    PlaceCentre(heading.GetNode(), 0.5f, 1, 0, -HEADING_HEIGHT / 2);
    const float labelWidth = width * 0.38f;
    const float percentWidth = 150;
    // The four gaps are those before the label, on either side of the bar and after the
    // percentage. With a width of 1000 and a gap of 20 the bar gets 1000 - 380 - 150 - 80 = 390.
    const float barWidth = width - labelWidth - percentWidth - 4 * gap;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Accuracy& a = rows[i];
        engine::Image& row = Panel(section, "Row" + std::to_string(i), T().palette.surface, width, ROW_HEIGHT,
                                   T().metrics.radiusSmall);
        PlaceCentre(row.GetNode(), 0.5f, 1, 0, -HEADING_HEIGHT - float(i) * (ROW_HEIGHT + gap) - ROW_HEIGHT / 2);
        const std::string label = centuries ? CenturyLabel(a.key) : AppTextProvider::GetCategoryName(Category::Id(a.key));
        engine::Text& text = RowLabel(row.GetNode(), "Label", label, labelWidth, ROW_HEIGHT - 20, engine::Alignment::MiddleLeft);
        PlaceCentre(text.GetNode(), 0, 0.5f, gap + labelWidth / 2, 0);
        engine::Image& socket = Panel(row.GetNode(), "Socket", T().palette.socket, barWidth, 36, 18);
        PlaceCentre(socket.GetNode(), 0, 0.5f, 2 * gap + labelWidth + barWidth / 2, 0);
        const float filled = std::max(0.0f, barWidth * float(a.Share()));
        // A share of zero leaves the socket empty instead of creating a panel without width.
        if (filled > 0) {
            engine::Image& fill = Panel(socket.GetNode(), "Fill", HalcyraTheme::Current().match.verdictCorrect, filled, 36, 18);
            Place(fill.GetNode(), 0, 0.5f, 0, 0);
        }
        engine::Text& percent = RowLabel(row.GetNode(), "Percent", Percent(a.Share()), percentWidth, ROW_HEIGHT - 20,
                                         engine::Alignment::MiddleRight);
        // Anchored to the row's right edge, hence the negative offset, while the label and the bar
        // are measured from the left.
        PlaceCentre(percent.GetNode(), 1, 0.5f, -gap - percentWidth / 2, 0);
    }
}
