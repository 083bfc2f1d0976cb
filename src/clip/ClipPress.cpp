#include "ClipPress.h"

#include "toolkit/Canvas.h"

namespace {

// The grid coordinates of the node at pixel (px, py), or nothing when no node is there. Node
// positions are distinct, so the first match is the only one.
std::optional<GridPoint> NodeAt(const SceneState &scene, int px, int py)
{
    for (int k = 0; k < scene.NodeCount; ++k) {
        const auto &node = scene.Nodes.column(k);
        if (node[NodePx] == px && node[NodePy] == py)
            return GridPoint{node[NodeGx], node[NodeGy]};
    }
    return std::nullopt;
}

} // namespace

std::optional<GridCorners> CornersToGrid(const SceneState &scene)
{
    GridCorners corners;
    for (int j = 0; j < 4; ++j) {
        const std::optional<GridPoint> node = NodeAt(scene, scene.WinX[j], scene.WinY[j]);
        if (!node)
            return std::nullopt;
        corners[j] = *node;
    }
    return corners;
}

void ClipSegments(const SceneState &scene, toolkit::Canvas &canvas)
{
    const std::optional<GridCorners> corners = CornersToGrid(scene);
    if (!corners)
        return;
    for (int i = 0; i < scene.SegmentCount; ++i) {
        const auto &s = scene.Segments.column(i);
        const std::optional<PixelLine> part =
            ClipSegment(*corners, scene.AxisX, scene.AxisY, s[SegX1], s[SegY1], s[SegX2], s[SegY2]);
        if (!part)
            continue;
        canvas.setPenColor(kClippedColor);
        canvas.moveTo(part->x1, part->y1);
        canvas.lineTo(part->x2, part->y2);
    }
}
