quorvel_test(test_poker_job_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_job_rules.cpp)
