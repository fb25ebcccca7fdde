# The Windows program Kelvane.exe (our thin dialog layer, the calculator
# window, start-up, options) and its tests under Wine. Included by the
# top-level CMakeLists.txt when building for Windows (MinGW-w64 toolchain:
# cmake/mingw-w64-x86_64.cmake).

set(KELVANE_WINDOWS_FLAGS -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601 -DWINVER=0x0601)

# Our framework layer over raw Win32.
add_library(kelvane_framework STATIC
    framework/Controls.cpp
    framework/Dialog.cpp
    framework/File.cpp
    framework/WinApp.cpp
    framework/Wnd.cpp
)
target_include_directories(kelvane_framework PUBLIC ${CMAKE_SOURCE_DIR}/framework)
target_compile_definitions(kelvane_framework PUBLIC ${KELVANE_WINDOWS_FLAGS})
target_link_libraries(kelvane_framework PUBLIC comctl32)

# The window texts are Shift-JIS (code page 932): the portable core's UI
# texts and our own Japanese literals are compiled to it; the Linux build
# keeps UTF-8.
set(KELVANE_CP932 -finput-charset=UTF-8 -fexec-charset=CP932)
target_compile_options(kelvane_panel PRIVATE ${KELVANE_CP932})

# Resources: Kelvane.rc is kept in UTF-8 and converted to code page 932 for
# windres. windres reads a CP932 second byte 0x5C as a backslash escape, so
# such bytes are doubled after the conversion.
find_program(KELVANE_ICONV iconv REQUIRED)
find_program(KELVANE_PERL perl REQUIRED)
set(KELVANE_RC_SOURCE ${CMAKE_SOURCE_DIR}/resources/Kelvane.rc)
set(KELVANE_RC_932 ${CMAKE_BINARY_DIR}/resources/Kelvane932.rc)
set(KELVANE_RES_OBJECT ${CMAKE_BINARY_DIR}/resources/Kelvane.res.o)
add_custom_command(
    OUTPUT ${KELVANE_RC_932}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    COMMAND ${KELVANE_ICONV} -f UTF-8 -t CP932 ${KELVANE_RC_SOURCE} > ${KELVANE_RC_932}.tmp
    COMMAND ${KELVANE_PERL} -pe "s/([\\x81-\\x9f\\xe0-\\xfc])([\\x40-\\x7e\\x80-\\xfc])/$2 eq '\\\\' ? \"$1\\\\\\\\\" : \"$1$2\"/ge"
            ${KELVANE_RC_932}.tmp > ${KELVANE_RC_932}
    DEPENDS ${KELVANE_RC_SOURCE}
    COMMENT "Converting Kelvane.rc to code page 932"
    VERBATIM)
add_custom_command(
    OUTPUT ${KELVANE_RES_OBJECT}
    COMMAND ${CMAKE_RC_COMPILER} --codepage=932 -I ${CMAKE_SOURCE_DIR}/resources -i ${KELVANE_RC_932} -o ${KELVANE_RES_OBJECT}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/resources
    DEPENDS ${KELVANE_RC_932} ${CMAKE_SOURCE_DIR}/resources/resource.h ${CMAKE_SOURCE_DIR}/resources/Kelvane.ico
    COMMENT "Compiling the resources"
    VERBATIM)
# Other folders (the Wine tests) link the same resource object.
add_custom_target(kelvane_resources DEPENDS ${KELVANE_RES_OBJECT})

# The window classes: calculator window, About box, options, application.
add_library(kelvane_windows STATIC
    panel/win32/AboutDlg.cpp
    panel/win32/Clipboard.cpp
    panel/win32/KelvaneDlg.cpp
    options/Op1.cpp
    options/Op1Sqr.cpp
    shell/Settings.cpp
)
target_include_directories(kelvane_windows PUBLIC
    ${CMAKE_SOURCE_DIR}/panel/win32 ${CMAKE_SOURCE_DIR}/options ${CMAKE_SOURCE_DIR}/shell
    ${CMAKE_SOURCE_DIR}/resources)
target_compile_options(kelvane_windows PRIVATE ${KELVANE_CP932})
target_link_libraries(kelvane_windows PUBLIC kelvane_framework kelvane_panel)

# WinMain goes into the program itself: from a library the linker would not
# pull it in (the C run-time asks for it only after our libraries).
add_executable(Kelvane WIN32 framework/WinMain.cpp shell/KelvaneApp.cpp ${KELVANE_RES_OBJECT})
target_compile_options(Kelvane PRIVATE ${KELVANE_CP932})
target_link_libraries(Kelvane PRIVATE kelvane_windows)

if(EXISTS ${CMAKE_SOURCE_DIR}/tests/wine/CMakeLists.txt)
    add_subdirectory(tests/wine)
endif()
