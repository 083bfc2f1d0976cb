/*
 * Turns a mouse drag into the clipping window's four corners, with the drag's points snapped to
 * grid nodes. Press, move and release share scene.Drag and do nothing while it is empty. The press
 * stores the start, a left-button move stores the opposite corner and repaints, and the release
 * copies the corners of that last rectangle into WinX and WinY.
 */
#include "WindowTool.h"

#include "SceneDrawing.h"
#include "field/Grid.h"
#include "field/SnapToNode.h"
#include "toolkit/Canvas.h"

#include <algorithm>

std::array<PixelPoint, 4> CornersFromDrag(PixelPoint start, PixelPoint current)
{
    // Screen y grows downward, so the larger y is the bottom: a drag from (90, 120) to (30, 60)
    // gives (30, 120), (30, 60), (90, 60), (90, 120).
    const auto [left, right] = std::minmax(start.x, current.x);
    const auto [top, bottom] = std::minmax(start.y, current.y);
    return {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
}

void WindowToolMouseDown(SceneState &scene, toolkit::Canvas &canvas, std::int16_t X, std::int16_t Y)
{
    if (!scene.Drag)
        return;
    const PixelPoint start = SnapToNode(scene, X, Y);
    DrawPoint(canvas, start.x, start.y);
    DragState &drag = *scene.Drag;
    drag.DragStartX = start.x;
    drag.DragStartY = start.y;
    drag.StartSet = true;
    // Cleared so that a release without a move cannot use the previous drag's corner.
    drag.MovedInDrag = false;
}

void WindowToolMouseMove(SceneState &scene, toolkit::Canvas &canvas, toolkit::ShiftState shift,
                         std::int16_t X, std::int16_t Y)
{
    // A move before any press of this tool has no start to draw from.
    if (!(shift & toolkit::ssLeft) || !scene.Drag || !scene.Drag->StartSet)
        return;
    // Wipes the rubber band of the previous move; the stored window is not redrawn during the
    // drag.
    ClearField(scene, canvas);
    DrawSegments(scene, canvas);

    DragState &drag = *scene.Drag;
    const PixelPoint current = SnapToNode(scene, X, Y);
    drag.DragCurX = current.x;
    drag.DragCurY = current.y;
    drag.MovedInDrag = true;

    const int sx = drag.DragStartX, sy = drag.DragStartY;
    const int cx = drag.DragCurX, cy = drag.DragCurY;
    canvas.setPenColor(kWindowColor);
    canvas.setPenWidth(3);
    canvas.moveTo(sx, sy);
    canvas.lineTo(cx, sy);
    canvas.lineTo(cx, cy);
    DrawPoint(canvas, cx, sy);
    DrawPoint(canvas, cx, cy);
    canvas.moveTo(cx, cy);
    canvas.lineTo(sx, cy);
    DrawPoint(canvas, sx, cy);
    canvas.moveTo(sx, cy);
    canvas.lineTo(sx, sy);
    DrawPoint(canvas, sx, sy);
}

void WindowToolMouseUp(SceneState &scene, std::int16_t X, std::int16_t Y)
{
    if (!scene.Drag)
        return;
    DragState &drag = *scene.Drag;
    const bool moved = drag.StartSet && drag.MovedInDrag;
    drag.MovedInDrag = false; // the drag ends here
    // Without a move the rubber band's corner is not this drag's; on the start's own grid line
    // the rectangle is not dragged out in either direction.
    if (!moved || X == drag.DragStartX || Y == drag.DragStartY)
        return;
    // The rectangle ends at the last move's node; X and Y only decide above whether the release
    // counts.
    const auto corners = CornersFromDrag({drag.DragStartX, drag.DragStartY}, {drag.DragCurX, drag.DragCurY});
    for (int k = 0; k < 4; ++k) {
        scene.WinX[k] = corners[k].x;
        scene.WinY[k] = corners[k].y;
    }
}
