// The pieces of a command line that both companions read with, in pure C++: each program keeps its
// own table of options over them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct OptionSpec
{
    const char *name; // the long name, without its dashes
    bool takesValue;
};

// An option as it was given: its long name and, where it takes one, its value.
struct GivenOption
{
    std::string name;
    std::optional<std::string> value;
};

// A command line that cannot be read: one line naming what was wrong.
struct UsageError
{
    std::string message;
};

// Reads the arguments (without the program's name) against the table, in order: --name,
// --name=value and --name VALUE, where VALUE is never another option ("--segment -5,-4,7,5" reads,
// "--window --json" does not); -h and -v for --help and --version where the table has them; "--"
// ends the options. A program that takes no operands refuses any argument that is not an option.
std::variant<std::vector<GivenOption>, UsageError> ReadOptions(const std::vector<std::string> &arguments,
                                                               const std::vector<OptionSpec> &table);

// "Try 'PROGRAM --help'.", the line after a refused command line.
std::string TryHelpLine(std::string_view program);
