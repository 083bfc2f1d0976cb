/*
 * Plays the stop sound and converts the wide command line to UTF-8 strings.
 */
#include "WindowsCalls.h"

#include <windows.h>

#include <shellapi.h>

namespace toolkit::windows {

void PlayStopSound()
{
    MessageBeep(MB_ICONERROR);
}

std::vector<std::string> WideArguments()
{
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        // The size counts the closing zero: "ab" gives 3, so a string of 2; a failed conversion
        // gives 0 and leaves an empty argument in its place.
        std::string argument(bytes > 0 ? bytes - 1 : 0, '\0');
        if (bytes > 1)
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), bytes, nullptr, nullptr);
        arguments.push_back(std::move(argument));
    }
    // One block holds the pointers and their strings.
    LocalFree(wide);
    return arguments;
}

} // namespace toolkit::windows
