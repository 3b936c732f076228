quorvel_test(test_casino_money SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_casino_money.cpp)

# The window tests look at the player database behind the window's back, so they
# need the engine's header and the key.
quorvel_test(test_casino_window UI SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/casino_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/test_casino_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_casino_sheet.cpp
  LIBS PkgConfig::SQLCIPHER)
target_compile_definitions(test_casino_window PRIVATE SQLITE_HAS_CODEC
  QUORVEL_DB_KEY="${QUORVEL_DB_KEY}")

quorvel_test(test_casino_job UI SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/casino_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/test_casino_job.cpp)

quorvel_test(test_casino_protocol UI SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/casino_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/test_casino_protocol.cpp)
