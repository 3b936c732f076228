quorvel_test(test_shell_controls UI SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/test_controls_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/test_controls_buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_controls_checkbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_controls_canvas.cpp)
quorvel_test(test_shell_controls_msgbox UI SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/test_msgbox.cpp)
