/*
 * Builds the base picture by filling a SceneState with the window and segments in pixels and
 * running the drawing routines on a canvas of the field's size. Scene and image are returned
 * together, so a caller can read the axes' position that the picture was drawn with.
 */
#include "StepsScene.h"

#include "clip/ClipPress.h"
#include "field/Grid.h"
#include "field/NodeTable.h"
#include "scene/SceneDrawing.h"
#include "toolkit/Canvas.h"

namespace {

constexpr QSize kFieldSize(FieldWidth, FieldHeight);

std::int16_t PixelX(const SceneState &scene, int x)
{
    return static_cast<std::int16_t>(scene.AxisX + GridStep * x);
}

std::int16_t PixelY(const SceneState &scene, int y)
{
    // Subtracted, because grid y grows upwards and pixel rows grow downwards.
    return static_cast<std::int16_t>(scene.AxisY - GridStep * y);
}

} // namespace

StepsBase DrawStepsBase(const GridWindow &window, const std::vector<GridSegment> &segments, bool clipped,
                        const std::optional<GridPoint> &pendingEnd)
{
    StepsBase base;
    SceneState &scene = base.scene;
    toolkit::Canvas canvas(kFieldSize);
    ClearField(scene, canvas);
    BuildNodeTable(scene, kFieldSize.width());

    // C0..C3 = (L,B), (L,T), (R,T), (R,B), as the window tool stores them.
    const GridCorners corners = WindowCorners(window);
    for (int k = 0; k < 4; ++k) {
        scene.WinX[k] = PixelX(scene, corners[k].x);
        scene.WinY[k] = PixelY(scene, corners[k].y);
    }
    // With a pending end the caller's segments never enter the scene, so neither the drawing nor
    // the clipping below meets them.
    if (!pendingEnd) {
        ResizeSegments(scene, static_cast<int>(segments.size()));
        for (std::size_t i = 0; i < segments.size(); ++i) {
            auto &s = scene.Segments.column(static_cast<int>(i));
            s[SegX1] = PixelX(scene, segments[i].p1.x);
            s[SegY1] = PixelY(scene, segments[i].p1.y);
            s[SegX2] = PixelX(scene, segments[i].p2.x);
            s[SegY2] = PixelY(scene, segments[i].p2.y);
        }
    }
    DrawSegments(scene, canvas);
    DrawClipWindow(scene, canvas);
    if (pendingEnd)
        DrawPoint(canvas, PixelX(scene, pendingEnd->x), PixelY(scene, pendingEnd->y));
    // Last, because it works on the window and segments stored above and its drawing must lie over
    // theirs.
    if (clipped)
        ClipSegments(scene, canvas);
    base.image = canvas.image();
    return base;
}

StepsBase DrawStepsBase(const StepsProblem &problem, bool clipped, const std::optional<GridPoint> &pendingEnd)
{
    return DrawStepsBase(problem.window, {problem.segment}, clipped, pendingEnd);
}
