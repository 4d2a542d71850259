# The sounds are synthesised from their scores. Unoptimised or sanitised, that would take many times as long.
file(GLOB synth_sources CONFIGURE_DEPENDS tools/synth/*.cpp)
add_executable(gorvane-synth ${synth_sources})
target_include_directories(gorvane-synth PRIVATE src tools)
target_compile_options(gorvane-synth PRIVATE -O2 -fno-sanitize=all -U_GLIBCXX_ASSERTIONS)

file(GLOB scores CONFIGURE_DEPENDS assets/sounds/*.score)
add_custom_command(
  OUTPUT ${RESOURCE_DIR}/Sound.lib
  COMMAND gorvane-synth ${RESOURCE_DIR}/Sound.lib ${scores}
  DEPENDS gorvane-synth ${scores}
  COMMENT "Synthesising sounds")
add_custom_target(sounds DEPENDS ${RESOURCE_DIR}/Sound.lib)
add_dependencies(resources sounds)
