target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CasinoPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CasinoPanel.h
  ${CMAKE_CURRENT_LIST_DIR}/CasinoWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CasinoWidgets.h
  ${CMAKE_CURRENT_LIST_DIR}/JacksScrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JacksScrn.h
  ${CMAKE_CURRENT_LIST_DIR}/Pref_Ctrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pref_Ctrn.h
  ${CMAKE_CURRENT_LIST_DIR}/newPlayerScrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/newPlayerScrn.h
)
