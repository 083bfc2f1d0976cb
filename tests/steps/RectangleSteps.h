// The steps of a pass over a rectangle window, as every window of these tests is: the set-up, its
// four edges, the result.
#pragma once

#include "steps/core/Problem.h"
#include "steps/core/StepWalk.h"

inline const int kRectangleSteps = StepCount(EdgeCount(WorkedExampleWindow));
