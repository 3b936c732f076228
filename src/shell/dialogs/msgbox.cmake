target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/vlmMsgBox.h
  ${CMAKE_CURRENT_LIST_DIR}/vlmMsgBox.cpp
)
