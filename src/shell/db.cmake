target_sources(quorvel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DBManager.h
  ${CMAKE_CURRENT_LIST_DIR}/DBManager.cpp
)
