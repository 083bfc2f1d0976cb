#include "ClipPress.h"

#include "toolkit/Canvas.h"

std::optional<GridCorners> CornersToGrid(const SceneState &scene)
{
    GridCorners corners;
    for (int j = 0; j < 4; ++j) {
        bool found = false;
        for (int k = 0; k < scene.NodeCount; ++k) {
            const auto &node = scene.Nodes.column(k);
            if (node[NodePx] == scene.WinX[j] && node[NodePy] == scene.WinY[j]) {
                corners[j] = {node[NodeGx], node[NodeGy]};
                found = true;
                break; // node positions are distinct
            }
        }
        if (!found)
            return std::nullopt;
    }
    return corners;
}

void ClipSegments(const SceneState &scene, toolkit::Canvas &canvas)
{
    if (scene.SegmentCount <= 0)
        return; // nothing to clip, and no need to look the corners up
    const std::optional<GridCorners> corners = CornersToGrid(scene);
    if (!corners)
        return;
    const ClipWindow window(*corners);
    for (int i = 0; i < scene.SegmentCount; ++i) {
        const auto &segment = scene.Segments.column(i);
        const auto visible = ClipSegment(window, scene.AxisX, scene.AxisY, segment[SegX1], segment[SegY1],
                                         segment[SegX2], segment[SegY2]);
        if (!visible)
            continue;
        canvas.setPenColor(kClippedColor);
        canvas.moveTo(visible->x1, visible->y1);
        canvas.lineTo(visible->x2, visible->y2);
    }
}
