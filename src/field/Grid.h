// The grid with its two red axes, drawn on the field's canvas.
#pragma once

#include "FieldState.h"

namespace toolkit {
class Canvas;
}

// Draws the grid lines and the axes over whatever the field shows and sets the line counts and
// the axes from the field's size. Leaves the pen red, 3 pixels wide, and the brush white.
void DrawGrid(FieldState &field, toolkit::Canvas &canvas);

// Paints the whole field white, then DrawGrid: the field shows the bare grid.
void ClearField(FieldState &field, toolkit::Canvas &canvas);
