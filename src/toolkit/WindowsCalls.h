// The calls to Windows itself that Qt has no form of, in WindowsCalls.cpp, which is built on
// Windows alone.
#pragma once

#ifdef _WIN32

#include <string>
#include <vector>

namespace toolkit::windows {

// The system's sound of a message with the stop icon: MessageBeep(MB_ICONERROR).
void PlayStopSound();

// The program's arguments after its name, read from the wide command line, in UTF-8.
std::vector<std::string> WideArguments();

} // namespace toolkit::windows

#endif
