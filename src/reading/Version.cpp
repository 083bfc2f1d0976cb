/*
 * Joins a program's name and the shared version constant with one space.
 */
#include "Version.h"

const char *ProgramVersion()
{
    return CYRUSBECK_VERSION;
}

std::string VersionLine(std::string_view program)
{
    return std::string(program) + " " + ProgramVersion();
}
