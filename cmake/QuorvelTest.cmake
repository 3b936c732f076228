# quorvel_test(<name> [UI] SOURCES <files...> [LIBS <libs...>])
# Builds one GoogleTest binary. Core tests link quorvel_core and run with a
# QCoreApplication; UI tests link quorvel_ui and run with a QApplication.
# Every binary's main() makes its own temporary home, so no test touches the
# real user's files.
function(quorvel_test name)
  cmake_parse_arguments(QT "UI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${QT_SOURCES})
  if(QT_UI)
    target_link_libraries(${name} PRIVATE quorvel_test_main_ui quorvel_ui Qt6::Test ${QT_LIBS})
  else()
    target_link_libraries(${name} PRIVATE quorvel_test_main_core quorvel_core ${QT_LIBS})
  endif()
  add_dependencies(${name} quorvel_resources)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
