// The standard 600 × 540 field's axis crossing in pixels, and its grid nodes as segment ends.
#pragma once

#include "field/GridStep.h"

#include <vector>

namespace standard_field {

constexpr int AxisX = 300;
constexpr int AxisY = 270;

struct FieldPixel
{
    int px, py;
};

// Every grid node of the field, and the half-placed segment's end at pixel (0, 0).
inline std::vector<FieldPixel> FieldEnds()
{
    std::vector<FieldPixel> ends;
    for (int py = GridStep; py <= 510; py += GridStep)
        for (int px = GridStep; px <= 570; px += GridStep)
            ends.push_back({px, py});
    ends.push_back({0, 0});
    return ends;
}

} // namespace standard_field
