quorvel_test(test_casino_money SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_casino_money.cpp)
