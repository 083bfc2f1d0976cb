// The segment list's tools: placing a segment by two clicks, a random segment, deleting the
// last one and clearing them all.
#pragma once

#include "SceneState.h"

class RandomSource;
namespace toolkit {
class Canvas;
}

// A click of the segment tool at (X, Y): the first click appends a half-placed segment that
// ends at (0, 0), the second gives the last entry its end and draws it. False, with nothing
// changed, when the list is full.
bool SegmentToolClick(SceneState &scene, toolkit::Canvas &canvas, std::int16_t X, std::int16_t Y);

// Appends a segment with random ends on grid nodes and draws it. False, with nothing changed,
// when the list is full.
bool AddRandomSegment(SceneState &scene, toolkit::Canvas &canvas, RandomSource &random);

// Drops the last segment and redraws the field. False, with nothing touched, on an empty list.
bool DeleteLastSegment(SceneState &scene, toolkit::Canvas &canvas);

// Empties the list and clears the field to the bare grid; the window is kept but not drawn.
void ClearSegments(SceneState &scene, toolkit::Canvas &canvas);
