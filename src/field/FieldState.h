// The coordinate field's share of the scene: the grid's line counts and axes, and the node table.
#pragma once

#include "FourRowTable.h"
#include "GridStep.h"

#include <cstdint>

// Rows of the node table: a node's pixel position and its grid coordinates.
enum NodeRow { NodePx = 0, NodePy = 1, NodeGx = 2, NodeGy = 3 };
using NodeTable = FourRowTable;

struct FieldState
{
    std::int16_t AxisX = 0;      // pixel x of the vertical axis
    std::int16_t AxisY = 0;      // pixel y of the horizontal axis
    std::int16_t VLineCount = 0; // vertical grid lines drawn
    std::int16_t HLineCount = 0; // horizontal grid lines drawn
    NodeTable Nodes;
    std::int16_t NodeCount = 0;
};

// A pixel position on the field.
struct PixelPoint
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(PixelPoint a, PixelPoint b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(PixelPoint a, PixelPoint b) { return !(a == b); }
};
