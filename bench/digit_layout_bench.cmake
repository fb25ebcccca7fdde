# The full-digit layout that the digits window redoes after every key.
add_executable(digit_layout_bench ${CMAKE_CURRENT_LIST_DIR}/digit_layout_bench.cpp)
target_link_libraries(digit_layout_bench PRIVATE kelvane_panel benchmark::benchmark)
