#include "NodeTable.h"

void BuildNodeTable(FieldState &field, int fieldWidth)
{
    // The count keeps the low 16 bits of the product, as a signed 16-bit count does.
    field.NodeCount = static_cast<std::int16_t>((field.VLineCount - 1) * (field.HLineCount - 1));
    field.Nodes.resize(field.NodeCount > 0 ? field.NodeCount : 0);
    if (field.NodeCount <= 0)
        return;

    int col = GridStep;
    int row = GridStep;
    // Running grid coordinates are 8-bit: the field spans at most 127 units either side of an axis.
    auto gx = static_cast<std::int8_t>(1 - field.AxisX / GridStep);
    auto gy = static_cast<std::int8_t>(field.AxisY / GridStep - 1);

    for (int k = 0; k < field.NodeCount; ++k) {
        auto &node = field.Nodes.column(k);
        node[NodePx] = static_cast<std::int16_t>(col);
        node[NodePy] = static_cast<std::int16_t>(row);
        node[NodeGx] = gx;
        node[NodeGy] = gy;

        if (col == fieldWidth - GridStep) { // the last node of a row
            col = 0;
            row += GridStep;
            gy = row == field.AxisY ? 0 : static_cast<std::int8_t>(gy - 1);
            gx = static_cast<std::int8_t>(-(field.AxisX / GridStep));
        }
        gx = col == field.AxisX - GridStep ? 0 : static_cast<std::int8_t>(gx + 1);
        col += GridStep;
    }
}
