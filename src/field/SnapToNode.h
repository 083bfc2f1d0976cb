// Snapping a pixel position to the grid node at the top-left corner of the cell that holds it.
#pragma once

#include "FieldState.h"

// The node whose half-open 30 × 30 cell contains (X, Y); the axis crossing when no cell does
// (the strips left of the first vertical and above the first horizontal grid line, and everything
// outside the field).
PixelPoint SnapToNode(const FieldState &field, std::int16_t X, std::int16_t Y);
