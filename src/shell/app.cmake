target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/App.cpp
)
