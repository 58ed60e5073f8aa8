# The room's views, use rules, object clips and puzzles.
target_sources(level3 PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bulbs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/use_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/barrels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/bowls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/containers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/cutscene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/exit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/fire.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/lamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/mirror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clips/panel_parts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/puzzles/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/puzzles/code_wheels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/puzzles/difference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/puzzles/maze.cpp)
