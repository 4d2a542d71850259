# Everything that the programs load at run time is packed into bin/resource.
set(RESOURCE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resource)
set(STRING_TABLE_SOURCE ${CMAKE_BINARY_DIR}/StringTable.cpp)

find_program(NODE NAMES node nodejs REQUIRED)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS assets/*.xml assets/strings/*.txt assets/data/* tools/standin/*.xml)
add_custom_command(
  OUTPUT ${RESOURCE_DIR}/Main.lib
  BYPRODUCTS ${STRING_TABLE_SOURCE}
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/pack/pack.mjs ${RESOURCE_DIR} ${STRING_TABLE_SOURCE}
  DEPENDS ${art_sources} tools/pack/pack.mjs package-lock.json
  COMMENT "Packing clips, figures and strings")
add_custom_target(resources DEPENDS ${RESOURCE_DIR}/Main.lib)

file(MAKE_DIRECTORY ${RESOURCE_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tools/standin/world ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/world SYMBOLIC)
