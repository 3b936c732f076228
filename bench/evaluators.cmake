add_executable(bench_evaluators ${CMAKE_CURRENT_LIST_DIR}/evaluators.cpp)
target_link_libraries(bench_evaluators PRIVATE quorvel_core benchmark::benchmark)
