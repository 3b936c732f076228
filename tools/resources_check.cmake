# Runs the resource generator when the generator is newer than its last run or
# when a file of that run has gone missing; otherwise touches nothing, so an
# intact Resources/ folder keeps its files and their times.
#
# In: GENERATOR (the generator program), OUT_DIR (Resources/), STAMP (the list
# of files the last run left in OUT_DIR, one a line).
cmake_minimum_required(VERSION 3.25)

set(run FALSE)
if(NOT EXISTS "${STAMP}" OR "${GENERATOR}" IS_NEWER_THAN "${STAMP}")
  set(run TRUE)
else()
  file(STRINGS "${STAMP}" made)
  if(NOT made)
    set(run TRUE)
  endif()
  foreach(name IN LISTS made)
    if(NOT EXISTS "${OUT_DIR}/${name}")
      message(STATUS "Resources: ${name} is missing")
      set(run TRUE)
      break()
    endif()
  endforeach()
endif()

if(run)
  message(STATUS "Generating pictures, sounds and texts")
  file(MAKE_DIRECTORY "${OUT_DIR}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${GENERATOR}" "${OUT_DIR}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE "${STAMP}")
    message(FATAL_ERROR "The resource generator failed (${status})")
  endif()
  # The folder holds only what the generator writes, so its listing right
  # after a run is the generator's own list of files.
  file(GLOB made LIST_DIRECTORIES false RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
  list(SORT made)
  list(JOIN made "\n" lines)
  file(WRITE "${STAMP}" "${lines}\n")
endif()
