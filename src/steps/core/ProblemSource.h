// Problems at random for the window: the seed they are drawn from, the kind if one is asked for, the
// level, the window's shape, and which of the seed's problems is shown. Pure C++.
#pragma once

#include "ProblemKinds.h"

#include <cstdint>
#include <optional>

struct ProblemSource
{
    std::optional<std::uint32_t> seed;
    std::optional<ProblemKind> kind;
    ProblemLevel level = ProblemLevel::Plain;
    WindowShape shape = WindowShape::Rectangle;
    int shown = 0; // the seed's problem shown, from 1; 0 for none of them

    // The seed's next problem, which becomes the one shown; the seed must be set.
    Problem next();
};
