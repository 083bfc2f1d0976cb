// The companions' version, from the project's one number. Pure C++.
#pragma once

#include <string>
#include <string_view>

// "1.0.0".
const char *ProgramVersion();

// What --version prints: "PROGRAM 1.0.0".
std::string VersionLine(std::string_view program);
