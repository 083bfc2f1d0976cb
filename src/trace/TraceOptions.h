// cyrusbeck-trace's command line, read in pure C++: --window or --polygon, --segment (repeatable),
// --json, --help and --version, each long option also as --name=value.
#pragma once

#include "reading/CommandLine.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct TraceOptions
{
    bool help = false;
    bool version = false;
    bool json = false;
    std::optional<std::string> window;  // as given, read by ParseWindow
    std::optional<std::string> polygon; // as given, read by ParsePolygon
    std::vector<std::string> segments;  // as given, in order
};

// The arguments without the program's name.
std::variant<TraceOptions, UsageError> ParseTraceOptions(const std::vector<std::string> &arguments);

// What --help prints.
std::string TraceHelpText();
