// The pure distribution functions behind the layout groups: where items of
// given sizes go along one axis, and where cell n of a grid sits. No nodes
// involved, so they are tested on plain numbers.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace engine {

enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

namespace LayoutMath {

// 0 for left, 0.5 for centre, 1 for right.
float HorizontalFraction(Alignment a);
// 0 for upper, 0.5 for middle, 1 for lower (measured downwards from the top).
float VerticalFraction(Alignment a);

// Offset that places a block of `size` inside `available` at `fraction`
// (0 start, 0.5 centre, 1 end); never negative alignment shift for a block
// that is larger than the space (it starts at 0 and overflows at the end).
float AlignOffset(float size, float available, float fraction);

// Start positions of items stacked with `spacing`, the whole run aligned
// inside `available` at `fraction`.
std::vector<float> Stack(const std::vector<float>& sizes, float spacing, float available, float fraction);
// Total length of the stacked items with their spacing.
float StackLength(const std::vector<float>& sizes, float spacing);

// A grid of `count` cells filled row by row, `columns` per row (at least 1).
// Returns the top-left corner of every cell measured from the top-left of
// the padded area, downwards positive; the block is aligned by `alignment`.
std::vector<Vec2> GridCells(int count, int columns, Vec2 cellSize, Vec2 spacing, Vec2 available, Alignment alignment);
// Width and height of the block of `count` cells.
Vec2 GridBlockSize(int count, int columns, Vec2 cellSize, Vec2 spacing);

}

}
