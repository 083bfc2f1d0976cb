/*
 * Resizes the segment list with its count and forgets a half-placed index that the new length cuts
 * off.
 */
#include "SceneState.h"

#include <cassert>
#include <cstdint>

void ResizeSegments(SceneState &scene, int count)
{
    assert(count >= 0 && count <= INT16_MAX);
    scene.Segments.resize(count);
    scene.SegmentCount = static_cast<std::int16_t>(count);
    if (scene.HalfPlacedIndex >= count)
        scene.HalfPlacedIndex = -1;
}
