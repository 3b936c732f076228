target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/newCnvBtn.h
  ${CMAKE_CURRENT_LIST_DIR}/newCnvBtn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/redCnvBtn.h
  ${CMAKE_CURRENT_LIST_DIR}/redCnvBtn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vlmCheckBox.h
  ${CMAKE_CURRENT_LIST_DIR}/vlmCheckBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/myBufferedCnv.h
  ${CMAKE_CURRENT_LIST_DIR}/myBufferedCnv.cpp
)
