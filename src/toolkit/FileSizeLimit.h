// A file that grows past the process's size limit (ulimit -f) ends the program with SIGXFSZ, and
// the user's work with it. Ignored, the signal leaves a failed write (EFBIG, "File too large"), which
// the program reports like a full disk.
#pragma once

namespace toolkit {

// Called first thing in main.
void ReportFileSizeLimitAsAWriteError();

} // namespace toolkit
