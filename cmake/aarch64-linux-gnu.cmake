# Cross-building for 64-bit ARM Linux with Debian's multiarch packages (g++-aarch64-linux-gnu and
# the :arm64 libraries beside the host's), the built programs run under qemu-aarch64:
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The arm64 packages' libraries and CMake files live in /usr/lib/aarch64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Qt's code generators (moc, rcc) are the host's own, and so are its translation tools (lupdate,
# lrelease), whose CMake package the arm64 libraries do not need.
set(QT_HOST_PATH /usr)
set(Qt6LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools CACHE PATH "The host's Qt translation tools")
# Test discovery and the tests themselves run in the emulator; the multiarch loader is where it
# looks by default.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
