// libjpeg error handling that hands failures back to our code instead of ending the process.
#pragma once

#include <cstdio> // jpeglib.h needs FILE and size_t declared before it

#include <jpeglib.h>

#include <csetjmp>

// Lives in the same plain struct as the codec's own state: it is trivially destructible, so a
// long jump out of libjpeg skips no destructor.
struct JpegErrorTrap
{
    jpeg_error_mgr manager; // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Fills the trap's manager with libjpeg's defaults, then replaces the handlers: a fatal error and
// any warning (corrupt or truncated data is reported to us only as a warning) store their text
// and jump back to the trap; nothing is printed. The caller must setjmp(trap.jump) before the
// first libjpeg call that may fail.
jpeg_error_mgr *armJpegErrorTrap(JpegErrorTrap &trap);
