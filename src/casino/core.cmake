target_sources(quorvel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CasinoMoney.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CasinoMoney.h
)
