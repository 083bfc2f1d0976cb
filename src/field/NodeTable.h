// The table of every grid node inside the field, with its pixel and grid coordinates.
#pragma once

#include "FieldState.h"

// Fills Nodes and NodeCount from the line counts and axes that DrawGrid left, walking the nodes
// row by row from the top-left one. The field's width must be a multiple of the grid step.
void BuildNodeTable(FieldState &field, int fieldWidth);
