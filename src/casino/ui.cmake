target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CasinoPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CasinoPanel.h
  ${CMAKE_CURRENT_LIST_DIR}/JacksScrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JacksScrn.h
)
