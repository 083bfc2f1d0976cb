/*
 * Writes to standard output and keeps the reason for the first failure, clearing errno before each
 * call so that Check reports no stale error.
 */
#include "TraceOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool StandardOutput::Write(std::string_view text)
{
    errno = 0;
    return Check(std::fwrite(text.data(), 1, text.size(), stdout) == text.size());
}

bool StandardOutput::Flush()
{
    errno = 0;
    return Check(std::fflush(stdout) == 0);
}

bool StandardOutput::Check(bool ok)
{
    if (!ok && failure_.empty())
        failure_ = errno != 0 ? std::strerror(errno) : "write error";
    return ok;
}
