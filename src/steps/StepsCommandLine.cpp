#include "StepsCommandLine.h"

#include "StepsProblem.h"
#include "trace/CommandLine.h"

#include <optional>

namespace {

constexpr const char *kName = "cyrusbeck-steps";

std::string RangeText(const GridRange &r)
{
    return "x from " + std::to_string(r.left) + " to " + std::to_string(r.right) + " and y from "
           + std::to_string(r.bottom) + " to " + std::to_string(r.top);
}

StepsExit Refuse(const std::string &message, bool usage)
{
    std::string err = std::string(kName) + ": " + message + "\n";
    if (usage)
        err += TryHelpLine(kName) + "\n";
    return StepsExit{2, {}, err};
}

} // namespace

std::variant<StepsStart, StepsExit> ParseStepsCommandLine(const std::vector<std::string> &arguments)
{
    static const std::vector<OptionSpec> table{
        {"window", true},
        {"segment", true},
        {"help", false},
        {"version", false},
    };
    const auto given = ReadOptions(arguments, table);
    if (const UsageError *error = std::get_if<UsageError>(&given))
        return Refuse(error->message, true);
    std::optional<std::string> windowText;
    std::vector<std::string> segmentTexts;
    bool help = false, version = false;
    for (const GivenOption &option : std::get<std::vector<GivenOption>>(given)) {
        if (option.name == "window") {
            if (windowText)
                return Refuse("the window is given twice", true);
            windowText = option.value;
        } else if (option.name == "segment") {
            segmentTexts.push_back(*option.value);
        } else if (option.name == "help") {
            help = true;
        } else {
            version = true;
        }
    }
    if (help)
        return StepsExit{0, StepsHelpText(), {}};
    if (version)
        return StepsExit{0, VersionLine(kName) + "\n", {}};

    StepsStart start;
    const StepsProblem example;
    start.window = example.window;
    if (windowText) {
        const WindowOrError window = ParseWindow(*windowText);
        if (const InputError *error = std::get_if<InputError>(&window))
            return Refuse("--window: " + InputErrorText(*error), false);
        start.window = std::get<GridWindow>(window);
        if (!WindowOnField(start.window))
            return Refuse("--window: the window's corners must be nodes of the field: "
                              + RangeText(WindowCornerRange),
                          false);
    }
    for (std::size_t i = 0; i < segmentTexts.size(); ++i) {
        const std::string where = "--segment " + std::to_string(i + 1) + ": ";
        const SegmentOrError segment = ParseSegment(segmentTexts[i]);
        if (const InputError *error = std::get_if<InputError>(&segment))
            return Refuse(where + InputErrorText(*error), false);
        start.segments.push_back(std::get<GridSegment>(segment));
        if (!SegmentOnField(start.segments.back()))
            return Refuse(where + "the segment's ends must lie on the field: " + RangeText(SegmentEndRange),
                          false);
    }
    if (start.segments.empty())
        start.segments.push_back(example.segment);
    return start;
}

std::string StepsHelpText()
{
    const auto n = [](int value) { return std::to_string(value); };
    const auto sides = [&](const GridWindow &w) {
        return n(w.left) + "," + n(w.bottom) + "," + n(w.right) + "," + n(w.top);
    };
    const auto ends = [&](const GridSegment &s) {
        return n(s.p1.x) + "," + n(s.p1.y) + "," + n(s.p2.x) + "," + n(s.p2.y);
    };
    const GridRange &corner = WindowCornerRange, &end = SegmentEndRange;
    return "Usage: cyrusbeck-steps [--window=L,B,R,T] [--segment=x1,y1,x2,y2]...\n"
           "Shows the Cyrus-Beck clipping pass of a segment against a window step by step:\n"
           "the field with each edge's inner normal and the point where the segment's line\n"
           "meets it, the parameter line with t_enter and t_leave narrowing, and the table\n"
           "of W, D·N, W·N and t.\n"
           "\n"
           "Options:\n"
           "  --window=L,B,R,T       the window by its sides: left, bottom, right, top, with\n"
           "                         L <= R and B <= T; its corners must be nodes of the\n"
           "                         field: x from "
           + n(corner.left) + " to " + n(corner.right) + ", y from " + n(corner.bottom) + " to "
           + n(corner.top)
           + "\n"
             "  --segment=x1,y1,x2,y2  a segment by its ends, on the field: x from "
           + n(end.left) + " to " + n(end.right) + ",\n" + "                         y from " + n(end.bottom)
           + " to " + n(end.top)
           + "; may be repeated: the segments are\n"
             "                         stepped through in turn, then shown together\n"
             "  -h, --help             print this help and exit\n"
             "  -v, --version          print the version and exit\n"
             "An option's value may also follow it as the next argument: --window "
           + sides(WorkedExampleWindow)
           + ".\n"
             "\n"
             "Without options it shows the worked example: window "
           + sides(WorkedExampleWindow) + " and segment\n" + ends(WorkedExampleSegment)
           + ". The window and the segment can also be placed on the field with the\n"
             "mouse (a drag, two clicks) or typed. Left, Right, Home, End, PageUp and PageDown\n"
             "move through the steps: Right after a segment's result goes on to the next\n"
             "segment, and End from a result to all segments together. Ctrl++ and Ctrl+-\n"
             "zoom the view by whole factors for a projector, Ctrl+0 sets it back; the zoom\n"
             "is kept for the next start.\n"
             "\n"
             "Exit status:\n"
             "  0  the window was closed\n"
             "  1  no display could be opened, or the output could not be written\n"
             "  2  the command line was refused\n";
}
