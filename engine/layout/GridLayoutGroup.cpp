// Placing children in grid cells.
#include "engine/layout/GridLayoutGroup.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Places children in equal cells, row by row, without asking for their own sizes. Arrange and
// ComputePreferredSize both take their columns from ColumnCount, so for the same width the
// preferred height fits the rows that Arrange fills. The setters mark the layout as changed.
void GridLayoutGroup::SetCellSize(Vec2 s)
{
    cellSize = s;
    Node::MarkLayoutChanged();
}

void GridLayoutGroup::SetSpacing(Vec2 s)
{
    spacing = s;
    Node::MarkLayoutChanged();
}

void GridLayoutGroup::SetFixedColumnCount(int columns)
{
    constraint = Constraint::FixedColumnCount;
    constraintCount = std::max(1, columns);
    Node::MarkLayoutChanged();
}

void GridLayoutGroup::SetFlexible()
{
    constraint = Constraint::Flexible;
    Node::MarkLayoutChanged();
}

int GridLayoutGroup::ColumnCount(float width) const
{
    if (constraint == Constraint::FixedColumnCount)
        return constraintCount;
    float inner = width - padding.left - padding.right;
    float step = cellSize.x + spacing.x;
    // Keeps the division below away from a zero or negative step.
    if (step <= 0)
        return 1;
    // A row of n cells has only n - 1 gaps, so one spacing is added before dividing: inner width
    // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps a quotient
    // that rounding left just under 3 from dropping to 2.
    return std::max(1, int(std::floor((inner + spacing.x) / step + 0.001f)));
}

void GridLayoutGroup::Arrange()
{
    std::vector<Node*> children = LayoutChildren();
    Vec2 size = GetNode().GetRectSize();
    Vec2 inner { size.x - padding.left - padding.right, size.y - padding.top - padding.bottom };
    auto cells = LayoutMath::GridCells(int(children.size()), ColumnCount(size.x), cellSize, spacing, inner, childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i)
        PlaceChild(*children[i], padding.left + cells[i].x, padding.top + cells[i].y, cellSize.x, cellSize.y);
}

Vec2 GridLayoutGroup::ComputePreferredSize(float width) const
{
    int count = int(LayoutChildren().size());
    Vec2 block = LayoutMath::GridBlockSize(count, ColumnCount(width), cellSize, spacing);
    // A flexible grid takes the full width it is offered; only its height follows from the number
    // of children.
    if (constraint == Constraint::Flexible)
        block.x = width - padding.left - padding.right;
    return { block.x + padding.left + padding.right, block.y + padding.top + padding.bottom };
}

}
