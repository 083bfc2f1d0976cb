/*
 * Scans the node table from its start and returns the first cell that matches, so BuildNodeTable
 * must have filled it beforehand.
 */
#include "SnapToNode.h"

PixelPoint SnapToNode(const FieldState &field, std::int16_t X, std::int16_t Y)
{
    for (int k = 0; k < field.NodeCount; ++k) {
        const auto &node = field.Nodes.column(k);
        const int px = node[NodePx];
        const int py = node[NodePy];
        // Together the four cases mean px <= X < px + 30, and likewise for Y.
        const bool inside = py < Y && Y < py + GridStep && px < X && X < px + GridStep;
        const bool onNode = X == px && Y == py;
        const bool onLeftEdge = X == px && py < Y && Y < py + GridStep;
        const bool onTopEdge = Y == py && px < X && X < px + GridStep;
        if (inside || onNode || onLeftEdge || onTopEdge)
            return {node[NodePx], node[NodePy]};
    }
    return {field.AxisX, field.AxisY};
}
