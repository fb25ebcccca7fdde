# The same keys timed in WebAssembly by a page of their own (speed.html in
# KELVANE_SPEED_OUTPUT), built as the calculator's page is and kept apart
# from it: bench/web-speed.sh opens it in headless Chromium.
set(KELVANE_SPEED_OUTPUT ${CMAKE_BINARY_DIR}/web-speed CACHE PATH "Where the speed page is assembled")
add_executable(key_speed_page ${CMAKE_CURRENT_LIST_DIR}/key_speed_page.cpp ${CMAKE_CURRENT_LIST_DIR}/KeySpeed.cpp)
target_link_libraries(key_speed_page PRIVATE kelvane_panel)
set_target_properties(key_speed_page PROPERTIES OUTPUT_NAME kelvane-speed RUNTIME_OUTPUT_DIRECTORY ${KELVANE_SPEED_OUTPUT})
target_link_options(key_speed_page PRIVATE --bind -sMODULARIZE=1 -sEXPORT_NAME=createKelvaneSpeed
    -sENVIRONMENT=web -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1)
add_custom_command(TARGET key_speed_page POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/speed.html ${KELVANE_SPEED_OUTPUT}/speed.html)
