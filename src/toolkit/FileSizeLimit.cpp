#include "FileSizeLimit.h"

#include <csignal>

namespace toolkit {

void ReportFileSizeLimitAsAWriteError()
{
#ifdef SIGXFSZ // POSIX systems; Windows has no such limit
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace toolkit
