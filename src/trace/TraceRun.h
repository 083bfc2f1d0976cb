// One run of cyrusbeck-trace: the command line read, then each segment answered in turn against
// the one window. A segment that reads well gets its worked solution, a bad one a single line that
// says what was wrong (and, in JSON, an object that says the same in its place). Pure C++.
#pragma once

#include "TraceOutput.h"
#include "reading/GivenWindow.h"
#include "reading/GridInput.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class TraceRun
{
public:
    TraceRun(const GivenWindow &window, bool json, TraceOutput &out, std::ostream &err);

    // Answers the input-th input (counted from 1); where names it in a refusal ("line 3",
    // "--segment 2"). False once the output cannot be written: the run must stop.
    bool Answer(std::string_view text, std::uint64_t input, const std::string &where);

    // 0 while every segment read well, 2 once one did not.
    int Status() const { return status_; }

private:
    GivenWindow window_;
    WindowPolygon pass_;
    bool json_;
    TraceOutput &out_;
    std::ostream &err_;
    bool answered_ = false;
    int status_ = 0;
};

// The whole program on the given arguments (without the program's name), standard input and
// outputs; returns the exit status: 0, 1 when the output could not be written, 2 when anything was
// refused.
int RunTrace(const std::vector<std::string> &arguments, std::istream &in, TraceOutput &out,
             std::ostream &err);
