// The grid's step: the distance between grid lines in pixels, and the unit of grid coordinates.
// On its own so that the clipping, which knows nothing else of the field, converts with it too.
#pragma once

constexpr int GridStep = 30;
