// A program's command line as its readers take it: the arguments after the program's name as
// bytes, and a file name among them as Qt names files.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace toolkit {

// The system's encoding on Linux (UTF-8 there); UTF-8 on Windows, read from the wide command line,
// since the C library's argv holds the ANSI code page, where a name in another script is lost.
std::vector<std::string> ProgramArguments(int argc, char **argv);

// The file an argument names; none where its bytes are no name in the system's encoding (it would
// be written under another name).
std::optional<QString> FileNameArgument(const std::string &bytes);

} // namespace toolkit
