target_sources(quorvel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/JOB_Ctrn.h
  ${CMAKE_CURRENT_LIST_DIR}/JOB_Ctrn.cpp
)
