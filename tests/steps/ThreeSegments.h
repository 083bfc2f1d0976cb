// Three segments against the worked example's window, for the walk through several segments: the
// worked example, one whose start pixel is stored just below a half, and one wholly outside.
#pragma once

#include "field/Field.h"

#include <vector>

inline const std::vector<GridSegment> kThreeSegments = {
    WorkedExampleSegment,
    {{0, -3}, {7, 9}},  // t_enter = 1/12, t_leave = 1/2; its start x 317.4999… → 317
    {{-6, 5}, {-3, 6}}, // wholly outside: rejected, and rejected again
};
