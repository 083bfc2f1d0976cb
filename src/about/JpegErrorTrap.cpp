#include "JpegErrorTrap.h"

namespace {

[[noreturn]] void jumpBack(j_common_ptr codec)
{
    auto *trap = reinterpret_cast<JpegErrorTrap *>(codec->err);
    (*codec->err->format_message)(codec, trap->message);
    std::longjmp(trap->jump, 1);
}

void failOnWarning(j_common_ptr codec, int level)
{
    // Level -1 is a warning: libjpeg would go on with made-up data, we stop. Positive levels
    // are trace messages and mean nothing to us.
    if (level < 0)
        jumpBack(codec);
}

void printNothing(j_common_ptr) {}

} // namespace

jpeg_error_mgr *armJpegErrorTrap(JpegErrorTrap &trap)
{
    trap.message[0] = '\0';
    jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jumpBack;
    trap.manager.emit_message = failOnWarning;
    trap.manager.output_message = printNothing;
    return &trap.manager;
}
