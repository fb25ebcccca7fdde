# The slowest keys, pastes and self tests: each figure must stay under 1 s.
add_executable(worst_key_bench ${CMAKE_CURRENT_LIST_DIR}/worst_key_bench.cpp)
target_link_libraries(worst_key_bench PRIVATE kelvane_panel kelvane_elementary benchmark::benchmark)
