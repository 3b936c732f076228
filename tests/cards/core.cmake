quorvel_test(test_cards_evaluators SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_cards_evaluators.cpp)
