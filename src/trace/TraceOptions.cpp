#include "TraceOptions.h"

#include "TraceInput.h"

#include <array>
#include <string_view>

namespace {

struct OptionName
{
    const char *name;
    bool takesValue;
};

constexpr std::array<OptionName, 5> kOptions{{
    {"window", true},
    {"segment", true},
    {"json", false},
    {"help", false},
    {"version", false},
}};

const OptionName *FindOption(std::string_view name)
{
    for (const OptionName &option : kOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

UsageError Unknown(const std::string &argument, const std::string &hint = {})
{
    return UsageError{"unknown option " + Quoted(argument) + hint};
}

} // namespace

std::variant<TraceOptions, UsageError> ParseTraceOptions(const std::vector<std::string> &arguments)
{
    TraceOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "-h") {
            options.help = true;
            continue;
        }
        if (argument == "-v") {
            options.version = true;
            continue;
        }
        if (argument.rfind("--", 0) != 0) {
            if (argument.size() > 1 && argument[0] == '-') {
                // A long option written with one dash: "-window=..." is no cluster of short ones.
                const std::string name = argument.substr(1, argument.find('=') - 1);
                return FindOption(name) ? Unknown(argument, ": did you mean --" + name + "?")
                                        : Unknown(argument);
            }
            return UsageError{"unexpected argument " + Quoted(argument)};
        }
        const std::size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionName *option = FindOption(name);
        if (!option)
            return Unknown(argument.substr(0, equals));
        std::optional<std::string> value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        if (!option->takesValue && value)
            return UsageError{"option --" + name + " takes no value"};
        if (option->takesValue && !value) {
            if (i + 1 == arguments.size())
                return UsageError{"option --" + name + " needs a value"};
            value = arguments[++i]; // taken as it is, so that "--segment -5,-4,7,5" reads
        }
        if (name == "window") {
            if (options.window)
                return UsageError{"the window is given twice"};
            options.window = *value;
        } else if (name == "segment") {
            options.segments.push_back(*value);
        } else if (name == "json") {
            options.json = true;
        } else if (name == "help") {
            options.help = true;
        } else {
            options.version = true;
        }
    }
    return options;
}

std::string TraceHelpText()
{
    return "Usage: cyrusbeck-trace --window=L,B,R,T [--segment=x1,y1,x2,y2]... [--json]\n"
           "Prints the worked Cyrus-Beck solution of each segment against the window: the corners and\n"
           "inner normals, W, D·N, W·N and t of every edge, t_enter and t_leave, and the visible part in\n"
           "grid units and in pixels of the program's field.\n"
           "\n"
           "Options:\n"
           "  --window=L,B,R,T       the window by its sides: left, bottom, right, top\n"
           "  --segment=x1,y1,x2,y2  a segment by its ends; may be repeated, and then standard input\n"
           "                         is not read\n"
           "  --json                 one JSON object per segment, one per line\n"
           "  -h, --help             print this help and exit\n"
           "  -v, --version          print the version and exit\n"
           "\n"
           "All input is in grid units: whole numbers from -1000000 to 1000000, separated by commas or\n"
           "spaces. Without --segment, segments are read from standard input, one per line.\n"
           "\n"
           "Exit status:\n"
           "  0  every segment was answered\n"
           "  1  the output could not be written\n"
           "  2  the command line or an input was refused (the other segments are still answered)\n";
}
