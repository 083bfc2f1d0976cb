#include "Grid.h"

#include "Colour.h"
#include "toolkit/Canvas.h"

namespace {
const QColor kGridColor = ToQColor(GridColour);
const QColor kAxisColor = ToQColor(AxisColour);
const QColor kBackground = ToQColor(FieldBackground);
} // namespace

void DrawGrid(FieldState &field, toolkit::Canvas &canvas)
{
    const int width = canvas.size().width();
    const int height = canvas.size().height();

    canvas.setPenColor(kGridColor);
    canvas.setPenWidth(1);
    canvas.setBrushColor(kBackground); // the only place that sets the brush

    // The step comes before the line, so the first line is at 30 and the last at the first
    // multiple of 30 not below the size, just outside the picture.
    field.VLineCount = 0;
    for (int x = 0; x < width;) {
        x += GridStep;
        canvas.moveTo(x, 0);
        canvas.lineTo(x, height);
        ++field.VLineCount;
    }

    canvas.setPenWidth(3);
    canvas.setPenColor(kAxisColor);
    field.AxisX = static_cast<std::int16_t>(field.VLineCount / 2 * GridStep);
    canvas.moveTo(field.AxisX, 0);
    canvas.lineTo(field.AxisX, height);

    // Drawn after the vertical axis, the horizontal lines cross it as black marks.
    canvas.setPenColor(kGridColor);
    canvas.setPenWidth(1);
    field.HLineCount = 0;
    for (int y = 0; y < height;) {
        y += GridStep;
        canvas.moveTo(0, y);
        canvas.lineTo(width, y);
        ++field.HLineCount;
    }

    canvas.setPenWidth(3);
    canvas.setPenColor(kAxisColor);
    field.AxisY = static_cast<std::int16_t>(field.HLineCount / 2 * GridStep);
    canvas.moveTo(0, field.AxisY);
    canvas.lineTo(width, field.AxisY);
}

void ClearField(FieldState &field, toolkit::Canvas &canvas)
{
    canvas.fillWhiteness(QRect(QPoint(0, 0), canvas.size()));
    DrawGrid(field, canvas);
}
