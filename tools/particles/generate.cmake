# The game's particle presets: each description content/particles/<name>.lua
# becomes gen/particles/<name>.psi of the built content.
file(GLOB particles_descriptions CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/particles/*.lua)
set(particles_out ${TOLLAMIR_CONTENT_DIR}/gen/particles)
set(particles_outputs)
foreach(desc ${particles_descriptions})
  get_filename_component(name ${desc} NAME_WE)
  list(APPEND particles_outputs ${particles_out}/${name}.psi)
endforeach()
if(particles_outputs)
  add_custom_command(OUTPUT ${particles_outputs}
    COMMAND particles ${particles_out} ${particles_descriptions}
    DEPENDS particles ${particles_descriptions}
    COMMENT "Writing particle presets")
  list(APPEND TOLLAMIR_GENERATED ${particles_outputs})
endif()
