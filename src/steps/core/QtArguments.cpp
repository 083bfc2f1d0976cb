/*
 * Filters a command line in one forward pass, matching each argument against a table of Qt's
 * option names and copying the rest in order. Only the one-dash spellings match, so --style stays
 * with the program.
 */
#include "QtArguments.h"

#include <cstddef>

namespace {

// The options QApplication takes for itself, and whether each takes the next argument as its value.
struct QtOption
{
    const char *name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},        {"-platformpluginpath", true},
    {"-platformtheme", true},   {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true},
    {"-qwindowtitle", true},    {"-geometry", true},
    {"-title", true},           {"-icon", true},
    {"-display", true},         {"-name", true},
    {"-session", true},         {"-style", true},
    {"-stylesheet", true},      {"-reverse", false},
    {"-widgetcount", false},    {"-sync", false},
    {"-nograb", false},         {"-dograb", false},
};

} // namespace

std::vector<std::string> WithoutQtOptions(const std::vector<std::string> &arguments)
{
    std::vector<std::string> ours;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &a = arguments[i];
        if (a == "--") { // what follows is no option of Qt's either
            // The -- itself is copied too.
            ours.insert(ours.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
            break;
        }
        const QtOption *qt = nullptr;
        // An option with a value also matches with it joined on, as in -style=fusion; a flag must
        // match whole, so -sync=1 is kept.
        for (const QtOption &option : kQtOptions)
            if (a == option.name || (option.takesValue && a.rfind(std::string(option.name) + "=", 0) == 0))
                qt = &option;
        // Dropped only in the joined form; a bare -qmljsdebugger is kept.
        if (!qt && a.rfind("-qmljsdebugger=", 0) == 0)
            continue;
        if (!qt) {
            ours.push_back(a);
            continue;
        }
        // A joined value went with its own argument, so only the separate form skips another. At
        // the end of the list the skip just ends the loop.
        if (qt->takesValue && a == qt->name)
            ++i; // its value
    }
    return ours;
}
