# The four arithmetic kernels at 100, 500 and 999 digits: the calculator's
# operators (machine-word path), the character-by-character kernels, and GMP
# on the same digits with text conversion both ways. Ratios print at the end.
find_library(KELVANE_GMP_LIBRARY NAMES gmp REQUIRED)
find_path(KELVANE_GMP_INCLUDE_DIR gmp.h REQUIRED)
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_include_directories(engine_bench PRIVATE ${KELVANE_GMP_INCLUDE_DIR})
target_link_libraries(engine_bench PRIVATE kelvane_engine_internals benchmark::benchmark ${KELVANE_GMP_LIBRARY})
