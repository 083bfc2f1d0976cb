// The coordinate labels: every grid node's grid coordinates written beside it on the field.
#pragma once

#include "FieldState.h"

#include <QString>

namespace toolkit {
class Canvas;
}

// "gx,gy" of a node, as its label reads: "-9,8", "0,0".
QString NodeLabel(int gx, int gy);

// Writes each node's label with its top-left corner 3 pixels right of and below the node, in a
// 7-point font on the white brush, so each label's box hides what lies under it. Leaves the font
// at 7 points and the pen as it was.
void DrawCoordinateLabels(const FieldState &field, toolkit::Canvas &canvas);
