quorvel_test(test_shell_app UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_app.cpp)
