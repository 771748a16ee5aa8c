# level_check [content-dir]: every level the launcher can compose, and the
# city and wall data, through the game's own loaders; one line per fault,
# exit 1 when there is any. With --play the field's auto-player also plays
# every level, seed after seed until one passes; the suite plays the whole
# campaign, chapter by chapter (ctest level_check_play_*).
target_link_libraries(level_check PRIVATE tollamir_game)
target_compile_definitions(level_check PRIVATE TOLLAMIR_BUILT_CONTENT="${TOLLAMIR_CONTENT_DIR}")
if(TOLLAMIR_TESTS)
  enable_testing()
  add_test(NAME level_check_shipped_content COMMAND level_check)
  # The source folder, as the README gives it, without the generated art.
  add_test(NAME level_check_source_content COMMAND level_check ${CMAKE_SOURCE_DIR}/content)
  add_test(NAME level_check_damaged_content
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:level_check> -DCONTENT=${TOLLAMIR_CONTENT_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/level_check_damaged -P ${CMAKE_CURRENT_LIST_DIR}/damaged_content.cmake)
  # The whole campaign played, a case a chapter so they share the cores;
  # each COST is its processor seconds in the sanitizer build, so the long
  # ones start first.
  foreach(play_case chapter_0:level_0_:13 chapter_1:level_1_:52 chapter_2:level_2_:46
          chapter_3:level_3_:39 chapter_4:level_4_:46 chapter_5:level_5_:93
          chapter_6:level_6_:85 chapter_7:level_7_:108 extra_bonus:level_extra_bonus:12)
    string(REPLACE ":" ";" play_case ${play_case})
    list(GET play_case 0 name)
    list(GET play_case 1 prefix)
    list(GET play_case 2 cost)
    add_test(NAME level_check_play_${name} COMMAND level_check --play --only ${prefix})
    set_tests_properties(level_check_play_${name} PROPERTIES TIMEOUT 1500 COST ${cost})
  endforeach()
  # Stopped by a runner's timeout or a terminal, it ends within the play.
  add_test(NAME level_check_play_stops_on_signals
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/stops_on_signals.sh $<TARGET_FILE:level_check>
            ${CMAKE_BINARY_DIR}/level_check_signals)
  set_tests_properties(level_check_play_stops_on_signals PROPERTIES TIMEOUT 600)
endif()
