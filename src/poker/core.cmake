target_sources(quorvel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/JobRules.h
  ${CMAKE_CURRENT_LIST_DIR}/JobRules.cpp
)
