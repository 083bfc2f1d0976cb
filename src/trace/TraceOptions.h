// cyrusbeck-trace's command line, read in pure C++: --window, --segment (repeatable), --json,
// --help and --version, each long option also as --name=value. The step view reads the same.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct TraceOptions
{
    bool help = false;
    bool version = false;
    bool json = false;
    std::optional<std::string> window; // as given, read by ParseWindow
    std::vector<std::string> segments; // as given, in order
};

// A command line that cannot be read: one line naming what was wrong.
struct UsageError
{
    std::string message;
};

// The arguments without the program's name.
std::variant<TraceOptions, UsageError> ParseTraceOptions(const std::vector<std::string> &arguments);

// What --help prints.
std::string TraceHelpText();
