# The elementary functions as the calculator's keys run them, at 999 digits.
# bench/compare-bc.sh times bc -l on the same functions beside them.
add_executable(elementary_bench ${CMAKE_CURRENT_LIST_DIR}/elementary_bench.cpp)
target_link_libraries(elementary_bench PRIVATE kelvane_panel kelvane_elementary benchmark::benchmark)
