#include "StepsCommandLine.h"

#include "StepsProblem.h"
#include "trace/TraceOptions.h"

namespace {

constexpr const char *kName = "cyrusbeck-steps";

StepsExit Refuse(const std::string &message, bool usage)
{
    std::string err = std::string(kName) + ": " + message + "\n";
    if (usage)
        err += std::string("Try '") + kName + " --help'.\n";
    return StepsExit{2, {}, err};
}

} // namespace

std::variant<StepsStart, StepsExit> ParseStepsCommandLine(const std::vector<std::string> &arguments)
{
    const auto parsed = ParseTraceOptions(arguments);
    if (const UsageError *error = std::get_if<UsageError>(&parsed))
        return Refuse(error->message, true);
    const TraceOptions &options = std::get<TraceOptions>(parsed);
    if (options.help)
        return StepsExit{0, StepsHelpText(), {}};
    if (options.version)
        return StepsExit{0, std::string(kName) + " " + CYRUSBECK_VERSION + "\n", {}};
    if (options.json)
        return Refuse("option --json is cyrusbeck-trace's", true);

    StepsStart start;
    const StepsProblem example;
    start.window = example.window;
    if (options.window) {
        const WindowOrError window = ParseWindow(*options.window);
        if (const InputError *error = std::get_if<InputError>(&window))
            return Refuse("--window: " + error->message, false);
        start.window = std::get<TraceWindow>(window);
        if (const auto outside = WindowOutsideField(start.window))
            return Refuse("--window: " + *outside, false);
    }
    for (std::size_t i = 0; i < options.segments.size(); ++i) {
        const std::string where = "--segment " + std::to_string(i + 1) + ": ";
        const SegmentOrError segment = ParseSegment(options.segments[i]);
        if (const InputError *error = std::get_if<InputError>(&segment))
            return Refuse(where + error->message, false);
        start.segments.push_back(std::get<TraceSegment>(segment));
        if (const auto outside = SegmentOutsideField(start.segments.back()))
            return Refuse(where + *outside, false);
    }
    if (start.segments.empty())
        start.segments.push_back(example.segment);
    return start;
}

std::string StepsHelpText()
{
    return "Usage: cyrusbeck-steps [--window=L,B,R,T] [--segment=x1,y1,x2,y2]...\n"
           "Shows the Cyrus-Beck clipping pass of a segment against a window step by step: the field\n"
           "with each edge's inner normal and the point where the segment's line meets it, the\n"
           "parameter line with t_enter and t_leave narrowing, and the table of W, D·N, W·N and t.\n"
           "\n"
           "Options:\n"
           "  --window=L,B,R,T       the window by its sides: left, bottom, right, top; its corners\n"
           "                         must be nodes of the field: x from -9 to 9, y from -8 to 8\n"
           "  --segment=x1,y1,x2,y2  a segment by its ends, on the field: x from -10 to 9, y from -8\n"
           "                         to 9; may be repeated, to pick one from the list\n"
           "  -h, --help             print this help and exit\n"
           "  -v, --version          print the version and exit\n"
           "\n"
           "Without options it shows the worked example: window -2,-2,4,3 and segment -5,-4,7,5.\n"
           "The window and the segment can also be placed on the field with the mouse (a drag, two\n"
           "clicks) or typed. Left, Right, Home, End, PageUp and PageDown move through the steps.\n"
           "\n"
           "Exit status: 0, or 2 when the command line was refused.\n";
}
