// The grid values and node table of the 600 × 540 field, as drawing the grid leaves them.
#pragma once

#include "field/NodeTable.h"
#include "support/StandardAxes.h"

inline FieldState standardField()
{
    FieldState field;
    field.VLineCount = 20;
    field.HLineCount = 18;
    field.AxisX = StandardAxisX;
    field.AxisY = StandardAxisY;
    BuildNodeTable(field, 600);
    return field;
}
