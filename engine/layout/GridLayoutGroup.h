// A grid of equal cells filled row by row from the top-left, with spacing,
// padding and either a fixed column count or as many columns as fit.
#pragma once

#include "engine/layout/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    Vec2 GetCellSize() const { return cellSize; }
    void SetCellSize(Vec2 s);
    Vec2 GetSpacing() const { return spacing; }
    void SetSpacing(Vec2 s);
    Constraint GetConstraint() const { return constraint; }
    int GetConstraintCount() const { return constraintCount; }
    // A fixed number of columns (at least 1).
    void SetFixedColumnCount(int columns);
    void SetFlexible();
    // Columns used for a node `width` wide.
    int ColumnCount(float width) const;

    void Arrange() override;
    Vec2 ComputePreferredSize(float width) const override;

private:
    Vec2 cellSize { 100, 100 };
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}
