# Cross-building for 64-bit Windows with Debian's MinGW-w64 (its POSIX thread model, which Qt
# needs) against the pieces tools/setup-windows builds into its cache; the built programs and
# tests run under Wine:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
#     -DCYRUSBECK_WINDOWS_PREFIX=$(tools/setup-windows --print-prefix)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The cache folder of Qt, libjpeg-turbo and GoogleTest for Windows; try_compile's projects see it too.
set(CYRUSBECK_WINDOWS_PREFIX "${CYRUSBECK_WINDOWS_PREFIX}" CACHE PATH "tools/setup-windows' cache folder")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CYRUSBECK_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH "${CYRUSBECK_WINDOWS_PREFIX}" /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's code generators (moc, rcc) and translation tools are the host's own.
set(QT_HOST_PATH /usr)
set(Qt6LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools CACHE PATH "The host's Qt translation tools")

# Test discovery and the tests themselves run under Wine, with the cache's DLLs and the compiler's
# runtime found beside them.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run" "${CYRUSBECK_WINDOWS_PREFIX}")
