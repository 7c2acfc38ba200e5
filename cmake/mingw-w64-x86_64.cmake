# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread model, so that std::thread
# and std::mutex work), tests run under wine through CTest.
#
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DLINDQUAL_WINDOWS_PREFIX=$PWD/build/windows-deps/prefix
#
# LINDQUAL_WINDOWS_PREFIX is where tools/windows-deps.sh installed the Windows builds of the
# dependencies; packages and libraries are looked up there and in the compiler's own sysroot
# only, never among the host's.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_lq_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_lq_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_lq_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_lq_triple}-windres)

# try_compile re-reads this file in a fresh project; it must see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LINDQUAL_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_lq_triple})
if(LINDQUAL_WINDOWS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH "${LINDQUAL_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY ON)
set(CMAKE_FIND_PACKAGE_NO_SYSTEM_PACKAGE_REGISTRY ON)
# The host's .pc files describe Linux libraries.
list(TRANSFORM CMAKE_FIND_ROOT_PATH APPEND /lib/pkgconfig OUTPUT_VARIABLE _lq_pc_dirs)
string(REPLACE ";" ":" _lq_pc_dirs "${_lq_pc_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${_lq_pc_dirs}")

# libgcc, libstdc++ and winpthread linked in, so that an .exe or .dll needs only the system's
# DLLs (KERNEL32, msvcrt, ...) and runs under wine as it is built.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# Each build directory gets a wine prefix of its own, made on first use.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;${CMAKE_BINARY_DIR}/wine"
    CACHE STRING "Runs the cross-built programs (tests, test discovery)")
