# Cross-building the Windows program on Linux with MinGW-w64 (64-bit):
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KELVANE_MINGW_PREFIX x86_64-w64-mingw32)
# The POSIX-threads flavour: its C++ library has std::mutex, which the
# cross-built GoogleTest of the Wine tests needs (linked statically).
if(EXISTS /usr/bin/${KELVANE_MINGW_PREFIX}-g++-posix)
    set(CMAKE_C_COMPILER ${KELVANE_MINGW_PREFIX}-gcc-posix)
    set(CMAKE_CXX_COMPILER ${KELVANE_MINGW_PREFIX}-g++-posix)
else()
    set(CMAKE_C_COMPILER ${KELVANE_MINGW_PREFIX}-gcc)
    set(CMAKE_CXX_COMPILER ${KELVANE_MINGW_PREFIX}-g++)
endif()
set(CMAKE_RC_COMPILER ${KELVANE_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KELVANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# printf's "%d" and "%f" must format as the C library on Linux does: the
# number texts depend on them.
set(CMAKE_C_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
# One self-contained .exe: no MinGW run-time DLLs to ship.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
