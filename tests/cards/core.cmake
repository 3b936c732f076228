quorvel_test(test_cards_evaluators SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_cards_evaluators.cpp)
quorvel_test(test_cards_deck SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_cards_deck.cpp LIBS Qt6::Test)
quorvel_test(test_cards_globals SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_cards_globals.cpp)
quorvel_test(test_cards_prefs SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_cards_prefs.cpp)
