# The Windows program Kelvane.exe and its tests under Wine. Included by the
# top-level CMakeLists.txt when building for Windows (MinGW-w64 toolchain:
# cmake/mingw-w64-x86_64.cmake). Each folder builds itself; this file only
# sets what they share and adds them, lowest layer first.

set(KELVANE_WINDOWS_FLAGS -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601 -DWINVER=0x0601)

add_subdirectory(framework)
add_subdirectory(settings)
add_subdirectory(options)
add_subdirectory(window)
add_subdirectory(shell)
add_subdirectory(tests/wine)
