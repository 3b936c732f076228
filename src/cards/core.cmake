target_sources(quorvel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cards.h
  ${CMAKE_CURRENT_LIST_DIR}/cards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShufThread.h
  ${CMAKE_CURRENT_LIST_DIR}/ShufThread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Globals.h
  ${CMAKE_CURRENT_LIST_DIR}/Globals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.h
  ${CMAKE_CURRENT_LIST_DIR}/ResourcesCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefsModule.h
  ${CMAKE_CURRENT_LIST_DIR}/PrefsModule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileTypes1.h
  ${CMAKE_CURRENT_LIST_DIR}/FileTypes1.cpp
)
