target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/App.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuBar1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/splashScrn.cpp
)
