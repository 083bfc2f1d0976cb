/*
 * Paints the scene from its stored coordinates with a pen of width 3. RedrawScene clears the field
 * first, then puts the segments and the window over it. DrawPoint leaves its own pen colour
 * behind, which matters to whatever is drawn next.
 */
#include "SceneDrawing.h"

#include "field/Grid.h"
#include "toolkit/Canvas.h"

void DrawPoint(toolkit::Canvas &canvas, int x, int y)
{
    canvas.setPenWidth(3);
    canvas.setPenColor(kMarkerColor);
    canvas.ellipse(x - 2, y - 2, x + 2, y + 2);
}

void DrawSegments(const SceneState &scene, toolkit::Canvas &canvas)
{
    for (int i = 0; i < scene.SegmentCount; ++i) {
        const auto &segment = scene.Segments.column(i);
        // Set again on each pass, because the previous segment's markers leave the pen in
        // kMarkerColor.
        canvas.setPenWidth(3);
        canvas.setPenColor(kSegmentColor);
        canvas.moveTo(segment[SegX1], segment[SegY1]);
        canvas.lineTo(segment[SegX2], segment[SegY2]);
        DrawPoint(canvas, segment[SegX1], segment[SegY1]);
        DrawPoint(canvas, segment[SegX2], segment[SegY2]);
    }
}

void DrawClipWindow(const SceneState &scene, toolkit::Canvas &canvas)
{
    for (int k = 1; k <= 4; ++k) {
        const int from = k - 1;
        // The modulus closes the outline: k = 4 joins corner 3 to corner 0.
        const int to = k % 4;
        canvas.setPenWidth(3);
        canvas.setPenColor(kWindowColor);
        DrawPoint(canvas, scene.WinX[from], scene.WinY[from]);
        canvas.moveTo(scene.WinX[from], scene.WinY[from]);
        canvas.lineTo(scene.WinX[to], scene.WinY[to]);
    }
}

void RedrawScene(SceneState &scene, toolkit::Canvas &canvas)
{
    ClearField(scene, canvas);
    DrawSegments(scene, canvas);
    DrawClipWindow(scene, canvas);
}
