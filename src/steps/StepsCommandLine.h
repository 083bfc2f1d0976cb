// cyrusbeck-steps' command line: --window=L,B,R,T and --segment=x1,y1,x2,y2 (repeatable: a list to
// pick the segment from), read with the pieces cyrusbeck-trace reads with, and held to what the
// field shows.
// Pure C++.
#pragma once

#include "trace/TraceInput.h"

#include <string>
#include <variant>
#include <vector>

struct StepsStart
{
    GridWindow window;
    std::vector<GridSegment> segments; // at least one
};

// What to print and the status to end with, instead of opening the window.
struct StepsExit
{
    int status = 0;
    std::string out, err;
};

// The arguments without the program's name (and without Qt's own, which the application takes).
std::variant<StepsStart, StepsExit> ParseStepsCommandLine(const std::vector<std::string> &arguments);

std::string StepsHelpText();
