// Distribution along an axis and grid cell placement.
#include "engine/layout/LayoutMath.h"

#include <algorithm>

namespace engine::LayoutMath {

// Does the arithmetic of the layout groups on plain numbers, with no access to nodes. An alignment
// becomes a fraction per axis, AlignOffset turns that fraction of the spare space into a start
// offset, and Stack and GridCells step on from there.
float HorizontalFraction(Alignment a)
{
    int column = int(a) % 3;
    return column * 0.5f;
}

float VerticalFraction(Alignment a)
{
    // Relies on the alignments being numbered row by row, three to a row: value 5 is row 1, column
    // 2, so 0.5 down and 1 across.
    int row = int(a) / 3;
    return row * 0.5f;
}

float AlignOffset(float size, float available, float fraction)
{
    float spare = available - size;
    // Content larger than the space starts at 0 under any alignment, so it runs over at the end
    // only.
    return spare > 0 ? spare * fraction : 0;
}

float StackLength(const std::vector<float>& sizes, float spacing)
{
    float total = 0;
    for (float s : sizes)
        total += s;
    // The check also keeps size() - 1 from wrapping around on an empty list.
    if (sizes.size() > 1)
        total += spacing * float(sizes.size() - 1);
    return total;
}

std::vector<float> Stack(const std::vector<float>& sizes, float spacing, float available, float fraction)
{
    std::vector<float> positions;
    positions.reserve(sizes.size());
    // Sizes 50 and 30 with spacing 10 take 90 of 200; centred, they start at 55 and 115.
    float at = AlignOffset(StackLength(sizes, spacing), available, fraction);
    for (float s : sizes) {
        positions.push_back(at);
        at += s + spacing;
    }
    return positions;
}

Vec2 GridBlockSize(int count, int columns, Vec2 cellSize, Vec2 spacing)
{
    if (count <= 0)
        return { 0, 0 };
    columns = std::max(1, columns);
    int usedColumns = std::min(count, columns);
    // Rounds up, so a partly filled row counts: 7 cells in 3 columns make 3 rows.
    int rows = (count + columns - 1) / columns;
    return { usedColumns * cellSize.x + (usedColumns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y };
}

std::vector<Vec2> GridCells(int count, int columns, Vec2 cellSize, Vec2 spacing, Vec2 available, Alignment alignment)
{
    std::vector<Vec2> cells;
    if (count <= 0)
        return cells;
    columns = std::max(1, columns);
    // The block is aligned as a whole; a short last row still starts at its left edge.
    Vec2 block = GridBlockSize(count, columns, cellSize, spacing);
    float x0 = AlignOffset(block.x, available.x, HorizontalFraction(alignment));
    float y0 = AlignOffset(block.y, available.y, VerticalFraction(alignment));
    cells.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        int column = i % columns;
        int row = i / columns;
        cells.push_back({ x0 + column * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y) });
    }
    return cells;
}

}
