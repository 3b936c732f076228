quorvel_test(test_support SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_support.cpp)
