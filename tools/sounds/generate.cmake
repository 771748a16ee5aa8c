# The game's sound effects and music, synthesised at build time.
set(sounds_out ${TOLLAMIR_CONTENT_DIR}/gen/sounds)
set(sounds_files
  trans_cloud_start.wav trans_cloud_end.wav button_cover.wav button_click.wav
  treasures_ambient_water_loop.wav music_menu.wav music_map.wav music_hall.wav
  music_level_1.wav music_level_2.wav music_level_3.wav music_bonus.wav music_hero.mod
  gb_birds_1.wav gb_birds_2.wav gb_wind.wav gb_surf.wav gb_crickets.wav
  city_river_loop.wav city_build_app.wav city_build_bell_1.wav city_build_bell_2.wav city_build_bell_3.wav
  festival_fanfare.wav fw_launch_1.wav fw_launch_2.wav fw_launch_3.wav fw_burst_1.wav fw_burst_2.wav fw_burst_3.wav
  w_puzzle_select.wav w_puzzle_fly.wav w_puzzle_placed.wav w_puzzle_start.wav w_puzzle_win.wav
  field_sounds.stamp)
list(TRANSFORM sounds_files PREPEND ${sounds_out}/ OUTPUT_VARIABLE sounds_outputs)
add_custom_command(OUTPUT ${sounds_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sounds_out}
  COMMAND sounds ${sounds_out}
  DEPENDS sounds
  COMMENT "Synthesising sounds")
list(APPEND TOLLAMIR_GENERATED ${sounds_outputs})
