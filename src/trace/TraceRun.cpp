#include "TraceRun.h"

#include "TraceText.h"

TraceRun::TraceRun(const TraceWindow &window, bool json, std::ostream &out, std::ostream &err)
    : window_(window)
    , json_(json)
    , out_(out)
    , err_(err)
{}

void TraceRun::Answer(std::string_view text, const std::string &where)
{
    const SegmentOrError parsed = ParseSegment(text);
    if (const InputError *error = std::get_if<InputError>(&parsed)) {
        err_ << RefusalLine(where, *error) << std::endl;
        status_ = 2;
        return;
    }
    const TraceSolution solution = SolveSegment(window_, std::get<TraceSegment>(parsed));
    if (json_) {
        out_ << TraceJson(solution) << "\n";
    } else {
        if (answered_ > 0)
            out_ << "\n";
        out_ << TraceText(solution);
    }
    out_.flush(); // a segment typed at the terminal is answered at once
    ++answered_;
}

std::string RefusalLine(const std::string &where, const InputError &error)
{
    std::string line = "cyrusbeck-trace: ";
    if (!where.empty())
        line += where + ": ";
    return line + error.message;
}
