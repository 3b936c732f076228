target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.h
  ${CMAKE_CURRENT_LIST_DIR}/Pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtSound.h
  ${CMAKE_CURRENT_LIST_DIR}/QtSound.cpp
)
