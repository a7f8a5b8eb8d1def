# The core's reports beyond the window's own views: forum formats of the War Belt report and
# the army table, explained scores, CSV rows, standings across battles with each player's
# battles and their texts, and the battle logs of a folder. Part of the core library;
# included from the top level after core/.
target_sources(skald_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/battle_log_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fixed_width_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/forum_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_counts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_battles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_explanation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_ratio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standings_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit_csv.cpp
)
