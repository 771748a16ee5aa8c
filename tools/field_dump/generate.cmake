# field_dump <level-id> [content-dir] [seed]: loads a level through the
# field's own loader and prints its board. It needs the game library, and
# reads the built content by default.
target_link_libraries(field_dump PRIVATE tollamir_game)
target_compile_definitions(field_dump PRIVATE TOLLAMIR_BUILT_CONTENT="${TOLLAMIR_CONTENT_DIR}")
if(TOLLAMIR_TESTS)
  enable_testing()
  # The first level prints its board: the top row and the counts.
  add_test(NAME field_dump_level_0_basic_01 COMMAND field_dump level_0_basic_01)
  set_tests_properties(field_dump_level_0_basic_01 PROPERTIES
    PASS_REGULAR_EXPRESSION "level level_0_basic_01: cell \\(0, 0\\) at \\(107, 58\\), 5 colours.*\n# # [RGBYP] [RGBYP] .*cells 135, hidden 0")
endif()
