// The standard field's axis crossing in pixels, and its grid nodes as segment ends.
#pragma once

#include "field/FieldAxes.h"

#include <vector>

namespace standard_field {

constexpr int AxisX = FieldAxisX;
constexpr int AxisY = FieldAxisY;
constexpr FieldAxes Axes{AxisX, AxisY};

struct FieldPixel
{
    int px, py;
};

// Every grid node of the field, and the half-placed segment's end at pixel (0, 0).
inline std::vector<FieldPixel> FieldEnds()
{
    std::vector<FieldPixel> ends;
    for (int py = GridStep; py < FieldHeight; py += GridStep)
        for (int px = GridStep; px < FieldWidth; px += GridStep)
            ends.push_back({px, py});
    ends.push_back({0, 0});
    return ends;
}

} // namespace standard_field
