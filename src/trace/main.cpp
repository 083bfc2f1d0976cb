// cyrusbeck-trace: the worked solution of the clipping pass for segments and a window given in grid
// units, printed with the very numbers the program computes.
#include "TraceOutput.h"
#include "TraceRun.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false); // standard input read in blocks, not a character at a time
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    StandardOutput out;
    return RunTrace(arguments, std::cin, out, std::cerr);
}
