/*
 * Turns an argument list into options in the order given, or into one error for the first argument
 * that does not fit. ReadOptions walks the list once, looks each name up in the caller's table
 * through Find, and takes the following argument as well where an option still needs its value. An
 * option given twice yields two entries.
 */
#include "CommandLine.h"

#include "Quoted.h"

namespace {

const OptionSpec *Find(const std::vector<OptionSpec> &table, std::string_view name)
{
    for (const OptionSpec &option : table)
        if (name == option.name)
            return &option;
    return nullptr;
}

UsageError Unknown(const std::string &argument, const std::string &hint = {})
{
    return UsageError{"unknown option " + Quoted(argument) + hint};
}

// An argument that is an option (or the end of them), and so never another option's value.
bool IsOption(const std::string &argument)
{
    return argument.rfind("--", 0) == 0 || argument == "-h" || argument == "-v";
}

} // namespace

std::variant<std::vector<GivenOption>, UsageError> ReadOptions(const std::vector<std::string> &arguments,
                                                               const std::vector<OptionSpec> &table)
{
    std::vector<GivenOption> given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (optionsEnded)
            return UsageError{"unexpected argument " + Quoted(argument)};
        // Anything after this marker is refused above, a second "--" included.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const bool shortOption = argument == "-h" || argument == "-v";
        // Both short forms are stored under their long names. Where the table lacks the name, "-h"
        // falls through to the one-dash branch and is refused.
        if (shortOption && Find(table, argument == "-h" ? "help" : "version")) {
            given.push_back(GivenOption{argument == "-h" ? "help" : "version", std::nullopt});
            continue;
        }
        if (argument.rfind("--", 0) != 0) {
            // A lone "-" fails the size test and is refused as a plain argument.
            if (argument.size() > 1 && argument[0] == '-') {
                // A long option written with one dash: "-window=..." is no cluster of short ones.
                const std::string name = argument.substr(1, argument.find('=') - 1);
                return Find(table, name) ? Unknown(argument, ": did you mean --" + name + "?")
                                         : Unknown(argument);
            }
            return UsageError{"unexpected argument " + Quoted(argument)};
        }
        const std::size_t equals = argument.find('=');
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const OptionSpec *option = Find(table, name);
        if (!option)
            return Unknown(argument.substr(0, equals));
        std::optional<std::string> value;
        // An empty value still counts as given: "--name=" yields "" and does not take the next
        // argument.
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        if (!option->takesValue && value)
            return UsageError{"option --" + name + " takes no value"};
        if (option->takesValue && !value) {
            if (i + 1 == arguments.size() || IsOption(arguments[i + 1]))
                return UsageError{"option --" + name + " needs a value"};
            // The increment steps over the value, so the loop does not read it again as an
            // argument.
            value = arguments[++i];
        }
        given.push_back(GivenOption{name, value});
    }
    return given;
}

std::string TryHelpLine(std::string_view program)
{
    return "Try '" + std::string(program) + " --help'.";
}
