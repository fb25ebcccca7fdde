# The keys the page's speed is compared by (KeySpeed.h), timed natively.
add_executable(key_speed ${CMAKE_CURRENT_LIST_DIR}/key_speed.cpp ${CMAKE_CURRENT_LIST_DIR}/KeySpeed.cpp)
target_link_libraries(key_speed PRIVATE kelvane_panel)
