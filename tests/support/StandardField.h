// The grid values and node table of the 600 × 540 field, as drawing the grid leaves them.
#pragma once

#include "StandardAxes.h"
#include "field/NodeTable.h"

inline FieldState standardField()
{
    FieldState field;
    field.VLineCount = 20;
    field.HLineCount = 18;
    field.AxisX = standard_field::AxisX;
    field.AxisY = standard_field::AxisY;
    BuildNodeTable(field, 600);
    return field;
}
