# The player database tests open connections of their own to the file to check
# what was stored, so they need the engine's header and the key.
quorvel_test(test_shell_db SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_db.cpp LIBS PkgConfig::SQLCIPHER)
quorvel_test(test_shell_db_failures SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_db_failures.cpp
  LIBS PkgConfig::SQLCIPHER)

foreach(db_test test_shell_db test_shell_db_failures)
  target_compile_definitions(${db_test} PRIVATE SQLITE_HAS_CODEC QUORVEL_DB_KEY="${QUORVEL_DB_KEY}")
endforeach()
