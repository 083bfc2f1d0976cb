// The grid values and node table of the standard field, as drawing the grid leaves them.
#pragma once

#include "StandardAxes.h"
#include "field/NodeTable.h"

inline FieldState standardField()
{
    FieldState field;
    field.VLineCount = GridLineCount(FieldWidth);
    field.HLineCount = GridLineCount(FieldHeight);
    field.AxisX = standard_field::AxisX;
    field.AxisY = standard_field::AxisY;
    BuildNodeTable(field, FieldWidth);
    return field;
}
