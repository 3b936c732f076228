# quorvel_test(<name> [UI] [SCREEN <json>] [TIMEOUT <s>] SOURCES <files...> [LIBS <libs...>])
# Builds one GoogleTest binary. Core tests link quorvel_core and run with a
# QCoreApplication; UI tests link quorvel_ui and run with a QApplication.
# Every binary's main() makes its own temporary home, so no test touches the
# real user's files. SCREEN: the offscreen platform's screen file, for tests of where
# windows open (its own screen is 800 by 600). TIMEOUT: each test's bound in seconds
# (QUORVEL_TEST_TIMEOUT, 120, unless given), raised only for a binary whose tests do much
# work of their own (millions of hands, several starts of the whole program), never to
# cover a wait. A test added without this function takes the same default bound.
set(QUORVEL_TEST_TIMEOUT 120)
function(quorvel_test name)
  cmake_parse_arguments(QT "UI" "SCREEN;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT QT_TIMEOUT)
    set(QT_TIMEOUT ${QUORVEL_TEST_TIMEOUT})
  endif()
  set(platform "offscreen")
  if(QT_SCREEN)
    set(platform "offscreen:configfile=${QT_SCREEN}")
  endif()
  add_executable(${name} ${QT_SOURCES})
  if(QT_UI)
    target_link_libraries(${name} PRIVATE quorvel_test_main_ui quorvel_ui Qt6::Test ${QT_LIBS})
  else()
    target_link_libraries(${name} PRIVATE quorvel_test_main_core quorvel_core ${QT_LIBS})
  endif()
  add_dependencies(${name} quorvel_resources)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}" TIMEOUT ${QT_TIMEOUT})
endfunction()
