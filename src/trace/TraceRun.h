// Answers the segments of one run of cyrusbeck-trace, one by one, against one window: a segment that
// reads well gets its worked solution, a bad one a single line that says what was wrong. Pure C++.
#pragma once

#include "TraceInput.h"

#include <ostream>
#include <string>
#include <string_view>

class TraceRun
{
public:
    TraceRun(const TraceWindow &window, bool json, std::ostream &out, std::ostream &err);

    // Reads one segment; where names it in a refusal ("line 3", "--segment 2").
    void Answer(std::string_view text, const std::string &where);

    // 0 while every segment read well, 2 once one did not.
    int Status() const { return status_; }

private:
    TraceWindow window_;
    bool json_;
    std::ostream &out_;
    std::ostream &err_;
    int answered_ = 0;
    int status_ = 0;
};

// The one-line refusal: "cyrusbeck-trace: line 3: segment y2 is empty".
std::string RefusalLine(const std::string &where, const InputError &error);
