target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AboutScrn.h
  ${CMAKE_CURRENT_LIST_DIR}/AboutScrn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/helpScrn2.h
  ${CMAKE_CURRENT_LIST_DIR}/helpScrn2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/indexCtnr.h
  ${CMAKE_CURRENT_LIST_DIR}/indexCtnr.cpp
)
