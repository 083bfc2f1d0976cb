/*
 * Turns the argument list into a TraceOptions record and holds the help text. ReadOptions matches
 * the arguments against a table, and its error is handed back unchanged; otherwise the loop sorts
 * the options it found into the record, in the order given. Values are stored as raw text, so a
 * malformed window or segment passes through here and comes to light when the text is parsed.
 */
#include "TraceOptions.h"

#include "reading/CommandLine.h"

std::variant<TraceOptions, UsageError> ParseTraceOptions(const std::vector<std::string> &arguments)
{
    // The names marked true are those whose value is dereferenced in the loop below, so a flag
    // here and its branch there have to change together.
    static const std::vector<OptionSpec> table{
        {"window", true}, {"polygon", true}, {"segment", true},
        {"json", false},  {"help", false},   {"version", false},
    };
    const auto given = ReadOptions(arguments, table);
    if (const UsageError *error = std::get_if<UsageError>(&given))
        return *error;
    TraceOptions options;
    for (const GivenOption &option : std::get<std::vector<GivenOption>>(given)) {
        if (option.name == "window" || option.name == "polygon") {
            // The two forms of the window share one slot: --window with --polygon is refused just
            // like either of them repeated. The test asks whether a value was stored, so even an
            // empty one counts.
            if (options.window || options.polygon)
                return UsageError{"the window is given twice"};
            (option.name == "window" ? options.window : options.polygon) = *option.value;
        } else if (option.name == "segment") {
            options.segments.push_back(*option.value);
        } else if (option.name == "json") {
            options.json = true;
        } else if (option.name == "help") {
            options.help = true;
        } else {
            // Takes whatever name was not tested above, so a new table entry without a branch of
            // its own would switch on version.
            options.version = true;
        }
    }
    // Having no window at all is not an error here, which lets --help or --version stand alone;
    // the caller has to check for it.
    return options;
}

// The option names and the coordinate range are typed out by hand, not built from the table or
// GridCoordinateLimit, so a change to either has to be repeated here.
std::string TraceHelpText()
{
    return "Usage: cyrusbeck-trace --window=L,B,R,T [--segment=x1,y1,x2,y2]... [--json]\n"
           "       cyrusbeck-trace --polygon=x1,y1,x2,y2,x3,y3,... [--segment=...]...\n"
           "Prints the worked Cyrus-Beck solution of each segment against the window: the\n"
           "vertices and inner normals, W, D·N, W·N and t of every edge, t_enter and\n"
           "t_leave, and the visible part in grid units and in pixels of the program's\n"
           "field.\n"
           "\n"
           "Options:\n"
           "  --window=L,B,R,T       the window by its sides: left, bottom, right, top,\n"
           "                         with L <= R and B <= T\n"
           "  --polygon=x1,y1,...    a convex window by its 3 to 8 vertices, in either\n"
           "                         order; V1 is the first, and the others follow it\n"
           "                         clockwise, the order the edges are worked in\n"
           "  --segment=x1,y1,x2,y2  a segment by its ends; may be repeated, and then\n"
           "                         standard input is not read\n"
           "  --json                 one JSON object per segment, one per line; its \"input\"\n"
           "                         is the segment's --segment or line of standard input\n"
           "  -h, --help             print this help and exit\n"
           "  -v, --version          print the version and exit\n"
           "An option's value may also follow it as the next argument: --window -2,-2,4,3.\n"
           "\n"
           "All input is in grid units: whole numbers in digits from -1000000 to 1000000,\n"
           "separated by commas or spaces. Without --segment, segments are read from\n"
           "standard input, one per line; blank lines are skipped.\n"
           "\n"
           "Examples:\n"
           "  cyrusbeck-trace --window=-2,-2,4,3 --segment=-5,-4,7,5\n"
           "                         the worked example, one segment\n"
           "  cyrusbeck-trace --polygon=-3,-2,-4,2,0,4,4,2,3,-2 --segment=-5,-1,5,3\n"
           "                         a segment through a pentagon\n"
           "  printf '-5 -4 7 5\\n-6 5 -3 6\\n' | cyrusbeck-trace --window=-2,-2,4,3 --json\n"
           "                         two segments from standard input, a JSON line each\n"
           "\n"
           "Exit status:\n"
           "  0  every segment was answered\n"
           "  1  the input could not be read or the output could not be written\n"
           "  2  the command line or an input was refused (the other segments are still\n"
           "     answered)\n";
}
