// "Отсечь отрезки": clips every segment of the scene against the clipping window and draws the
// visible parts in dark green over the field.
#pragma once

#include "CyrusBeck.h"
#include "field/Colour.h"
#include "scene/SceneState.h"

#include <QColor>

namespace toolkit {
class Canvas;
}

inline const QColor kClippedColor = ToQColor(VisiblePartColour);

// The window's corners in grid units, found through the node table; nothing when a corner is no
// grid node (as before any window has been drawn, when all corners are (0, 0)).
std::optional<GridCorners> CornersToGrid(const SceneState &scene);

// Draws the visible part of each segment, in list order, with pen colour, move-to and line-to
// only; the width is the 3 that every other routine leaves. Changes nothing of the scene.
void ClipSegments(const SceneState &scene, toolkit::Canvas &canvas);
