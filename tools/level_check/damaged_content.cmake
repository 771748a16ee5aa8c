# Runs level_check over copies of the content, each damaged in one way, and
# checks that it fails naming the damage and never prints more than its cap.
#   cmake -DTOOL=<level_check> -DCONTENT=<content folder> -DWORK=<scratch> -P damaged_content.cmake
# Each case: a name, the Lua appended to p_game.lua (or to the hit areas'
# file after INTERSECTS:, or EMPTY_MAN to empty the inhabitants' script,
# SAME_BOARDS to give chapter 3's basic levels the first one's file,
# FILE=<file>=<text> to replace a file of the content, APPEND=<file>=<text>
# to add to one, NAN=<file> to make every number of a file NaN), a text the
# output must hold and, after "once", must hold only once.
set(cases
  "castle_huge|m_castle.max_upgrades = 1000000|m_castle.max_upgrades = 1000000 is not a whole number"
  "castle_negative|m_castle.max_upgrades = -5|m_castle.max_upgrades = -5"
  "castle_text|m_castle.max_upgrades = 'twelve'|m_castle.max_upgrades = \"twelve\""
  "trophy_text|a25_treasures.trophy_bombs_1 = '3'|trophy_bombs_1"
  "trophy_negative|a25_treasures.trophy_gold = -1|trophy_gold"
  "messages|levels_build_msg.chapter_0 = 'x'|levels_build_msg.chapter_0 is not a list"
  "part_nodes|m_castle.keep.nodes_small = 'x'|m_castle.keep.nodes_small"
  "tube|a21_wall.tube_show_pos = nil|a21_wall.tube_show_pos is not a point"
  "hero_games|a21_wall.heroes_minigames = { 2, 2, 1, 3 }|heroes_minigames"
  "medal_hero|levels_med.level_0_med_01.name = 'zeus'|levels_med.level_0_med_01.name: a medal level of chapter 0 gives the medal of [zeus]"
  "people|EMPTY_MAN|the city has no people"
  "site_under_panel|INTERSECTS:map.barn_1 = { nr = 1, rect = { { 863, 469, 84, 76 } } }|map.barn_1: barn_1 is out of sight"
  "castle_under_panel|INTERSECTS:map.castle = { nr = 1, rect = { { 735, 150, 190, 180 } } }|map.castle: castle is out of sight"
  "same_boards|SAME_BOARDS|one board outline on"
  "many_faults|levels_chips = {} levels_ver = {}|more faults not shown"
  "front|FILE=data/game/tables/front.lua=front = 5|front.lua: a13_intro: missing, not a table"
  "intersects|FILE=data/shared/intersects.lua=intersects = { {1,2,'x'}, nil, 7 }|intersects.lua: a2_mainmenu: missing"
  "heroes_nan|NAN=data/game/tables/heroes.lua|heroes.lua: g_heroes.zeus.fire_lasttimeout: NaN"
  "cheats_nan|debug.is_cheats = 0/0|p_game.lua: debug.is_cheats: NaN"
  "difficulty_text|APPEND=data/game/tables/level_screen.lua=gi.dif = 'hard'|level_screen.lua: g_interface.dif: the text \"hard\", not a table|once"
  "timer_height_table|APPEND=data/game/tables/level_screen.lua=gi.timer_height = { 300 }|level_screen.lua: g_interface.timer_height: a table, not a number|once"
  "trees_text|APPEND=data/game/tables/city.lua=common.num_trees = 'many'|city.lua: m_common.num_trees: the text \"many\", not a number|once"
  "ambient_number|APPEND=data/game/tables/city.lua=common.ambient_sound_time = 12|city.lua: m_common.ambient_sound_time: 12, not a table|once"
  "hint_times_text|APPEND=data/game/tables/wall.lua=a21_wall.ispy_help_loading_time = 'soon'|wall.lua: a21_wall.ispy_help_loading_time: the text \"soon\", not a table|once"
  "wall_point_half|APPEND=data/game/tables/wall.lua=a21_wall.play_button_pos = { 400 }|wall.lua: a21_wall.play_button_pos[2]: missing|once"
  "shape_once|INTERSECTS:g_int.slot_x = { nr = 1, rect = { { 0, 0, 'w', 4 } } }|intersects.lua: g_int.slot_x: rect[1][3]|once")
file(REMOVE_RECURSE ${WORK})
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 damage)
  list(GET parts 2 expected)
  list(LENGTH parts fields)
  set(once OFF)
  if(fields GREATER 3)
    set(once ON)
  endif()
  set(dir ${WORK}/${name})
  file(COPY ${CONTENT}/ DESTINATION ${dir} PATTERN "gen" EXCLUDE)
  if(EXISTS ${CONTENT}/gen)
    file(CREATE_LINK ${CONTENT}/gen ${dir}/gen SYMBOLIC)
  endif()
  if(damage STREQUAL "EMPTY_MAN")
    file(WRITE ${dir}/data/game/m_map/m_man.lua "")
  elseif(damage STREQUAL "SAME_BOARDS")
    file(GLOB basics ${dir}/data/levels/level_3_basic_*.lua)
    list(FILTER basics EXCLUDE REGEX "_01\\.lua$")
    foreach(level ${basics})
      file(COPY_FILE ${dir}/data/levels/level_3_basic_01.lua ${level})
    endforeach()
  elseif(damage MATCHES "^FILE=([^=]+)=(.*)$")
    file(WRITE ${dir}/${CMAKE_MATCH_1} "${CMAKE_MATCH_2}\n")
  elseif(damage MATCHES "^APPEND=([^=]+)=(.*)$")
    file(APPEND ${dir}/${CMAKE_MATCH_1} "\n${CMAKE_MATCH_2}\n")
  elseif(damage MATCHES "^NAN=(.+)$")
    set(damaged ${dir}/${CMAKE_MATCH_1})
    file(READ ${damaged} text)
    string(REGEX REPLACE "[0-9]+(\\.[0-9]+)?" "0/0" text "${text}")
    file(WRITE ${damaged} "${text}")
  elseif(damage MATCHES "^INTERSECTS:")
    string(REGEX REPLACE "^INTERSECTS:" "" damage "${damage}")
    file(APPEND ${dir}/data/shared/intersects.lua "\n${damage}\n")
  else()
    file(APPEND ${dir}/p_game.lua "\n${damage}\n")
  endif()
  execute_process(COMMAND ${TOOL} ${dir} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${name}: exit ${rc}, not 1\n${out}${err}")
  endif()
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: no [${expected}] in the output\n${out}${err}")
  endif()
  if(once)
    string(LENGTH "${expected}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${out}" ${after} -1 rest)
    string(FIND "${rest}" "${expected}" again)
    if(NOT again EQUAL -1)
      message(FATAL_ERROR "${name}: [${expected}] more than once in the output\n${out}${err}")
    endif()
  endif()
  string(REGEX MATCHALL "\n" lines "${out}")
  list(LENGTH lines count)
  if(count GREATER 202)
    message(FATAL_ERROR "${name}: ${count} lines printed")
  endif()
  file(REMOVE_RECURSE ${dir})
endforeach()
