# level_check [content-dir]: every level the launcher can compose, and the
# city and wall data, through the game's own loaders; one line per fault,
# exit 1 when there is any. With --play the field's auto-player also plays
# every level, seed after seed until one passes. The whole campaign takes
# about 20 minutes in the sanitizer build, beyond the suite's budget: the
# suite plays the tutorial chapter (ctest level_check_play_tutorial), and
# `level_check --play` plays the rest by hand.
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
  add_test(NAME level_check_play_tutorial COMMAND level_check --play --only level_0_)
  set_tests_properties(level_check_play_tutorial PROPERTIES TIMEOUT 900 COST 50000)
endif()
