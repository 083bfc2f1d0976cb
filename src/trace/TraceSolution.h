// The worked solution of one segment against the window: every number the clipping pass forms, taken
// from the pass itself, and the visible part in grid units and in pixels of the program's field.
#pragma once

#include "TraceInput.h"
#include "clip/CyrusBeck.h"

#include <array>
#include <optional>

// The axis crossing of the program's 600 × 540 field, in pixels.
constexpr int TraceAxisX = 300;
constexpr int TraceAxisY = 270;

// One edge's row of the table: its corner and inner normal, W = S - Vj, and what the pass stored.
struct EdgeRow
{
    GridPoint V, N;
    double Wx = 0, Wy = 0;
    EdgeStep step;
};

// A pixel coordinate: the extended value it is rounded from, and the rounded pixel.
struct PixelCoordinate
{
    Extended value = 0;
    int pixel = 0;
};

struct PixelEnd
{
    PixelCoordinate x, y;
};

struct TraceSolution
{
    TraceWindow window;
    TraceSegment segment;
    double Sx = 0, Sy = 0, Dx = 0, Dy = 0;
    std::array<EdgeRow, 4> edges{};
    double t_enter = 0, t_leave = 1;
    // The segment's own ends on the field (whole pixels).
    Extended startX = 0, startY = 0, endX = 0, endY = 0;
    // The visible part, when there is one, in grid units and in pixels.
    std::optional<GridLine> visible;
    PixelEnd visibleStart, visibleEnd;
};

TraceSolution SolveSegment(const TraceWindow &window, const TraceSegment &segment);
