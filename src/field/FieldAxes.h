// Where a field's axes cross, as one value, and the mapping between its grid and its pixels that
// the companions draw and write whole grid points with. The clipping's own conversion of the points
// it moves, with its number rule, stays GridToPixelX/Y (clip/CyrusBeck.h). Pure C++.
#pragma once

#include "Field.h"

#include <algorithm>
#include <cmath>

struct FieldAxes
{
    int x = FieldAxisX; // pixels
    int y = FieldAxisY;
};

constexpr bool operator==(FieldAxes a, FieldAxes b)
{
    return a.x == b.x && a.y == b.y;
}

// A grid coordinate's pixel: x to the right of the axes' crossing, y up from it.
constexpr int PixelX(FieldAxes axes, int x)
{
    return axes.x + GridStep * x;
}
constexpr int PixelY(FieldAxes axes, int y)
{
    return axes.y - GridStep * y;
}
// The same for a coordinate between the grid's (a vector's end, a middle), before any rounding.
constexpr double PixelX(FieldAxes axes, double x)
{
    return axes.x + GridStep * x;
}
constexpr double PixelY(FieldAxes axes, double y)
{
    return axes.y - GridStep * y;
}

// The grid point nearest to a pixel, held within the range: where a click or a drag's end lands.
inline GridPoint NearestGridPoint(FieldAxes axes, int px, int py, const GridRange &range)
{
    const int x = static_cast<int>(std::lround((px - axes.x) / static_cast<double>(GridStep)));
    const int y = static_cast<int>(std::lround((axes.y - py) / static_cast<double>(GridStep)));
    return GridPoint{std::clamp(x, range.left, range.right), std::clamp(y, range.bottom, range.top)};
}
