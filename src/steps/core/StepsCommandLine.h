// cyrusbeck-steps' command line: --window=L,B,R,T and --segment=x1,y1,x2,y2 (repeatable: the
// segments to step through), or problems drawn from --seed of a --kind at a --level; --practice;
// and --worksheet=FILE with --count or a mix of kinds by count, --variants and where the key goes
// (--key=FILE, --no-key), written with no window. Read with the pieces
// cyrusbeck-trace reads with, and held to what the field shows. Pure C++.
#pragma once

#include "ProblemKinds.h"
#include "reading/GridInput.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct StepsStart
{
    GivenWindow window = WorkedExampleWindow;
    std::vector<GridSegment> segments; // at least one: the seed's first problem's where one is given
    bool practice = false;
    std::optional<std::uint32_t> seed;               // the problems are drawn from it
    std::optional<ProblemKind> kind;                 // of that kind only
    ProblemLevel level = ProblemLevel::Plain;        // and at that level
    WindowShape shape = WindowShape::Rectangle;      // on a window of that shape
    std::optional<std::string> worksheet;            // the PDF to write, instead of opening the window
    std::vector<KindCount> sheet{{std::nullopt, 6}}; // the worksheet's problems
    int variants = 1;                                // sheets, one a student
    std::optional<std::string> key;                  // the answer key's own PDF, else after the sheets
    bool noKey = false;                              // no answer key at all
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
