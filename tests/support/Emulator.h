// Why the tests that start programs of their own (the program under test through bash, poppler's
// tools, a process with no display) leave a cross-built suite to the native one.
#pragma once

#ifdef _WIN32
inline constexpr const char kNoProcessInEmulator[] =
    "under Wine: it starts this machine's own programs (bash, poppler's tools, a display-less "
    "process), which a Windows program cannot";
#else
inline constexpr const char kNoProcessInEmulator[] =
    "in qemu-user no process can be started (it refuses the clone flags QProcess forks with)";
#endif
