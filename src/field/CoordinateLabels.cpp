/*
 * Turns the node table into text on the canvas, one label per counted column.
 */
#include "CoordinateLabels.h"

#include "toolkit/Canvas.h"

QString NodeLabel(int gx, int gy)
{
    return QStringLiteral("%1,%2").arg(gx).arg(gy);
}

void DrawCoordinateLabels(const FieldState &field, toolkit::Canvas &canvas)
{
    canvas.setFontPointSize(7);
    // NodeCount must not exceed the table's columns, or column() throws.
    for (int k = 0; k < field.NodeCount; ++k) {
        const auto &node = field.Nodes.column(k);
        canvas.textOut(node[NodePx] + 3, node[NodePy] + 3, NodeLabel(node[NodeGx], node[NodeGy]));
    }
}
