quorvel_test(test_shell_app UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_app.cpp)
quorvel_test(test_shell_splash UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_splash.cpp)
quorvel_test(test_shell_menu UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_menu.cpp)
