quorvel_test(test_poker_job_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_job_rules.cpp)
quorvel_test(test_poker_job_panel UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_job_panel.cpp)
quorvel_test(test_poker_job_window UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_job_window.cpp)
